/*
 * Checks that ConnectivityChecker reports whether the configured probe address answers. Each test
 * configures the platform, starts the check as a coroutine on a host component and steps the world
 * until the callback has stored an answer. A local test server plays the remote side, and its
 * request log shows what was really asked.
 */
#include "foundation/reachability/ConnectivityChecker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ContentServerTest.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "platform/Platform.h"

namespace {

using contentserver::ContentServer;

// Has no behaviour of its own; it is there because a coroutine needs a component to run on and to
// be stopped through.
class RoutineHost : public engine::Component {};

class ConnectivityCheckerTest : public testsupport::ContentServerTest {
protected:
    static constexpr const char* kProbe = "alive.json";

    // Builds fresh settings at every call, so a test can switch address or go offline between two
    // checks without keeping anything from the last one.
    void Configure(std::string probeUrl, bool offline = false) {
        platform::PlatformSettings settings;
        settings.dataFolder = data.Path();
        settings.probeUrl = std::move(probeUrl);
        settings.offline = offline;
        world.Service<platform::Platform>().Configure(std::move(settings));
    }
    // The answer the check gave, or nothing while it runs.
    std::optional<bool> Check() {
        // Without the reset an earlier answer would end the wait at once. After 900 steps without
        // an answer the optional stays empty, which equals neither true nor false, so a check that
        // hangs cannot pass as "unreachable".
        result.reset();
        host->StartCoroutine(ConnectivityChecker::CheckInternetConnection([this](bool ok) { result = ok; }));
        StepUntil([&] { return result.has_value(); }, 900);
        return result;
    }

    RoutineHost* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    std::optional<bool> result;
};

// A missing file and a server error count as unreachable even though a server did reply.
TEST_F(ConnectivityCheckerTest, OnlyAPlainAnswerOfTheProbeAddressCounts) {
    Serve(kProbe, "{}");
    Serve("broken.json", "{}");
    server.SetFault("/broken.json", ContentServer::Fault::ServerError);
    const struct {
        std::string url;
        bool reachable;
    } cases[] = {{Url(kProbe), true}, {Url("missing.json"), false}, {Url("broken.json"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Configure(c.url);
        EXPECT_EQ(Check(), c.reachable);
    }
    for (const auto& request : server.RequestLog()) EXPECT_EQ(request.method, "HEAD");
    server.Stop();
    // The address that answered true above is used again, so the stopped server is the only
    // difference.
    Configure(cases[0].url);
    EXPECT_EQ(Check(), false);
}

TEST_F(ConnectivityCheckerTest, LocalContentAnswersAtOnceAndOfflineAsksNobody) {
    // The file does not exist, and the answer is still true: for a file address nothing is looked
    // up.
    Configure("file://" + (served.Path() / "absent.json").string());
    EXPECT_EQ(Check(), true);
    Serve(kProbe, "{}");
    // This address would answer, so the false comes from the offline setting alone; the empty log
    // covers both checks.
    Configure(Url(kProbe), true);
    EXPECT_EQ(Check(), false);
    EXPECT_TRUE(server.RequestLog().empty());
}

TEST_F(ConnectivityCheckerTest, AStoppedCheckTakesItsRequestWithIt) {
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang));
    Configure(Url(kProbe));
    host->StartCoroutine(ConnectivityChecker::CheckInternetConnection([this](bool ok) { result = ok; }));
    Step();
    // Proves that a request was under way; otherwise the zero further down could also mean that
    // none had started.
    EXPECT_EQ(world.Service<engine::HttpClient>().ActiveCount(), 1u);
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(world.Service<engine::HttpClient>().ActiveCount(), 0u);
    // A stopped check gives no answer at all, not even false, so callers must not wait for the
    // callback after stopping it.
    EXPECT_FALSE(result.has_value());
}

}  // namespace
