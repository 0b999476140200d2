/*
 * Runs downloads against a test server and checks which callback each one ends in. The download is
 * a coroutine started on a host component, and the test steps the world until one of two outcome
 * slots is filled. The probes for a remote file and for the internet state need no stepping and
 * are read directly after the call.
 */
#include "foundation/utilities/Utilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ContentServerTest.h"
#include "engine/core/GameObject.h"

namespace {

using contentserver::ContentServer;

// Carries no behaviour of its own; it exists so that a coroutine has a component to run on.
struct Host : engine::Component {};

class UtilitiesDownloadTest : public testsupport::ContentServerTest {
protected:
    // Both slots start empty and each callback fills its own, so a test can tell success from
    // failure and also see that the other callback stayed silent.
    struct Outcome {
        std::optional<DataStorage> storage;
        std::optional<std::string> error;
        bool Done() const { return storage || error; }
    };

    Outcome Download(const std::string& url, bool background = true) {
        Outcome outcome;
        // The callbacks write into the local outcome by reference, so this method must not return
        // before one of them has run; the wait below provides that.
        host->StartCoroutine(Utilities::HttpDownload(
            url, [&](const DataStorage& s) { outcome.storage = s; }, [&](const std::string& e) { outcome.error = e; },
            background));
        EXPECT_TRUE(StepUntil([&] { return outcome.Done(); }));
        return outcome;
    }

    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(UtilitiesDownloadTest, ParsesOneObjectAndDropsAByteOrderMark) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The second body starts with EF BB BF, the UTF-8 byte order mark, which a JSON parser need
    // not accept. The brace after \xBF is no hex digit, so the escape ends there.
    const Case cases[] = {{"plain.json", R"({"ver":3})"}, {"bom.json", "\xEF\xBB\xBF{\"ver\":3}"}};
    for (const auto& c : cases) {
        Serve(c.name, c.body);
        const auto outcome = Download(Url(std::string("/") + c.name));
        ASSERT_TRUE(outcome.storage) << c.name;
        EXPECT_FALSE(outcome.error);
        ASSERT_EQ(outcome.storage->JsonList.size(), 1u);
        EXPECT_EQ(outcome.storage->JsonList[0]["ver"], 3);
        EXPECT_EQ(outcome.storage->DatabaseName, "");
        EXPECT_EQ(outcome.storage->CollectionName, "");
    }
}

TEST_F(UtilitiesDownloadTest, FailuresReachTheFailureCallback) {
    // A top-level array is valid JSON, yet it has to fail just like the truncated text and the
    // file that is not found.
    Serve("list.json", "[1,2]");
    Serve("broken.json", "{\"ver\":");
    server.SetFault("/gone.json", ContentServer::Fault::NotFound);
    for (const char* path : {"/list.json", "/broken.json", "/gone.json"}) {
        const auto outcome = Download(Url(path));
        EXPECT_FALSE(outcome.storage) << path;
        ASSERT_TRUE(outcome.error) << path;
        EXPECT_FALSE(outcome.error->empty()) << path;
    }
}

TEST_F(UtilitiesDownloadTest, OnlyAForegroundDownloadRaisesOnLoad) {
    Serve("a.json", "{}");
    int loads = 0;
    Utilities::OnLoad.Add([&] { ++loads; });
    // The background download goes first, so the count of 1 at the end belongs to the foreground
    // one alone.
    Download(Url("/a.json"), true);
    EXPECT_EQ(loads, 0);
    Download(Url("/a.json"), false);
    EXPECT_EQ(loads, 1);
}

TEST_F(UtilitiesDownloadTest, RemoteFileExistsOnlyForStatus200) {
    Serve("here.txt", "x");
    // Here the server does answer, but with an error, so a mere reply is not enough to count as
    // existing.
    server.SetFault("/broken.txt", ContentServer::Fault::ServerError);
    EXPECT_TRUE(Utilities::RemoteFileExists(Url("/here.txt")));
    EXPECT_FALSE(Utilities::RemoteFileExists(Url("/missing.txt")));
    EXPECT_FALSE(Utilities::RemoteFileExists(Url("/broken.txt")));
    EXPECT_FALSE(Utilities::RemoteFileExists("not a url"));
}

TEST_F(UtilitiesDownloadTest, InternetStateChangeAnswersAtOnce) {
    // The value itself depends on the machine's network, so only the presence of an answer is
    // checked, with no step in between.
    std::optional<bool> answer;
    Utilities::InternetStateChange([&](bool up) { answer = up; });
    EXPECT_TRUE(answer.has_value());
    Utilities::InternetStateChange(nullptr);  // no callback: nothing to do
}

}  // namespace
