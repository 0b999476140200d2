/*
 * Points the reachability service at a test content server, then compares its answers with the
 * requests that server logged. Settings() builds the service's settings from the server's current
 * URL, so a test that restarts the server has to read them again afterwards. Probe() blocks its
 * caller, so its cost is measured in real seconds, while the age of a shared answer is moved on by
 * stepping the world's frames. The later tests take the server out of the decision, through file
 * content, the offline setting, a set flag or a forced probe.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ContentServerTest.h"
#include "platform/reachability/LocalReachability.h"

namespace {

using contentserver::ContentServer;

class LocalReachabilityTest : public testsupport::ContentServerTest {
protected:
    platform::PlatformSettings Settings(bool offline = false) {
        platform::PlatformSettings settings;
        settings.contentUrl = Url("");
        // The empty check has to come first, because back() on an empty string is undefined.
        if (!settings.contentUrl.empty() && settings.contentUrl.back() == '/') settings.contentUrl.pop_back();
        settings.offline = offline;
        return settings;
    }
    // Real time from a steady clock, so a change of the system time during the action cannot upset
    // the limits.
    static double SecondsOf(const std::function<void()>& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Kept without a leading slash because Url() and Serve() take it relative to the root; the
    // request log and SetFault use paths with the slash, so the tests put it in front there.
    static constexpr const char* kVersion = "bq/pebblix/android/json_cdn_new/Version.json";
};

TEST_F(LocalReachabilityTest, TheProbeAsksTheContentServersVersionFile) {
    platform::LocalReachability reachability(world, Settings());
    EXPECT_EQ(reachability.ProbeUrl(), Url(kVersion));
    EXPECT_TRUE(reachability.Probe());
    // Asserted rather than expected, since the lines below index the first entry.
    ASSERT_EQ(server.RequestLog().size(), 1u);
    EXPECT_EQ(server.RequestLog()[0].method, "GET");
    EXPECT_EQ(server.RequestLog()[0].path, std::string("/") + kVersion);
    EXPECT_EQ(reachability.Calls().Count("Probe"), 1u);
}

TEST_F(LocalReachabilityTest, AProbeUrlSettingWinsOverTheDefault) {
    Serve("alive.txt", "ok");
    auto settings = Settings();
    settings.probeUrl = Url("alive.txt");
    platform::LocalReachability reachability(world, settings);
    EXPECT_TRUE(reachability.Probe());
    EXPECT_EQ(reachability.Calls().Last("Probe")->args["url"], Url("alive.txt"));
}

// The server answering at all is what counts: its errors are the caller's request to report. The probe
// waits for the status line only, so a body that trickles in holds nobody.
TEST_F(LocalReachabilityTest, AnyHttpAnswerMeansReachableAndTheBodyIsNotAwaited) {
    // The fault and the file vary separately: "missing" is an absent file on a healthy server,
    // while "not found" is a fault set on a file that exists.
    const struct {
        const char* name;
        ContentServer::Fault fault;
        bool served;
    } cases[] = {{"served", ContentServer::Fault::None, true},
                 {"missing", ContentServer::Fault::None, false},
                 {"server error", ContentServer::Fault::ServerError, true},
                 {"not found", ContentServer::Fault::NotFound, true},
                 {"trickled", ContentServer::Fault::Trickle, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file the case before left behind; without this "missing" would still find the
        // one that "served" wrote.
        std::filesystem::remove_all(served.Path() / "bq");
        // The padding makes a body of 209 bytes, 200 spaces and 9 of JSON, so the trickled case
        // has plenty left to send after its status line.
        if (c.served) Serve(kVersion, std::string(200, ' ') + R"({"ver":1})");
        server.SetFault(std::string("/") + kVersion, c.fault);
        // A new service for each case, because an answer is reused for a few seconds and the first
        // case would otherwise answer for the rest.
        platform::LocalReachability reachability(world, Settings());
        bool reachable = false;
        EXPECT_LT(SecondsOf([&] { reachable = reachability.Probe(); }), 0.5);
        EXPECT_TRUE(reachable);
    }
}

TEST_F(LocalReachabilityTest, NoAnswerReadsUnreachableWithinTheProbesDeadline) {
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {{"stopped", [&] { server.Stop(); }},
                 {"refused", [&] { ASSERT_TRUE(server.Start(0, ContentServer::Connect::Refuse)); }},
                 {"connect hangs", [&] { ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang)); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the server back to normal connections, as the case before left it stopped or
        // refusing.
        ASSERT_TRUE(server.Start());
        // Read while the server runs, so the stopped case has a URL to ask once nobody listens
        // there.
        auto settings = Settings();
        c.prepare();
        // The other two cases have started the server again, possibly on another port, so their
        // URL is read afresh.
        if (server.Running()) settings = Settings();  // a stopped server keeps the port it had
        platform::LocalReachability reachability(world, settings);
        bool reachable = true;
        // The half second on top of the probe's own timeout is slack for a busy machine.
        EXPECT_LT(SecondsOf([&] { reachable = reachability.Probe(); }),
                  platform::LocalReachability::kProbeTimeoutSeconds + 0.5);
        EXPECT_FALSE(reachable);
        EXPECT_FALSE(reachability.PlatformReachable()) << "the flag of a web content server is its probe";
    }
}

TEST_F(LocalReachabilityTest, TheProbeNeverOutlastsTheRun) {
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang));
    // Settings() is read after the restart above, so the probe goes to the hanging server.
    platform::LocalReachability reachability(world, Settings());
    // The time left in the run cuts the wait short here: the limit of 0.8 below is this 0.3 plus
    // half a second of slack.
    world.GetClock().SetRunDeadline(0.3);
    bool reachable = true;
    EXPECT_LT(SecondsOf([&] { reachable = reachability.Probe(); }), 0.8);
    EXPECT_FALSE(reachable);
}

// Screens that read the status at one moment share one request; a later moment asks again.
TEST_F(LocalReachabilityTest, AnAnswerIsSharedForAFewSecondsAndTheFlagIsThatAnswer) {
    Serve(kVersion, R"({"ver":1})");
    platform::LocalReachability reachability(world, Settings());
    EXPECT_TRUE(reachability.Probe());
    EXPECT_TRUE(reachability.Probe());
    EXPECT_TRUE(reachability.PlatformReachable());
    // Three reads, two of the probe and one of the flag, have cost one request.
    EXPECT_EQ(server.RequestLog().size(), 1u);
    // Sixty frames make a second, so this steps through the whole fresh time and one frame more; a
    // fresh time of 3 seconds would give 181 frames.
    world.StepFrames(static_cast<long long>(platform::LocalReachability::kAnswerFreshSeconds * 60) + 1);
    // Stopped only once the answer has aged, so the false below comes from a new attempt and not
    // from the stored true.
    server.Stop();
    EXPECT_FALSE(reachability.PlatformReachable());
    EXPECT_FALSE(reachability.Probe());
    // Counts the three direct calls of Probe(); reading the flag adds none, even when it has to
    // ask again.
    EXPECT_EQ(reachability.Calls().Count("Probe"), 3u);
}

// Content on this machine needs no network, whatever the machine's network does.
TEST_F(LocalReachabilityTest, LocalContentReadsReachableWithoutAnyRequest) {
    Serve("bundle/" + std::string(kVersion), R"({"ver":1})");
    // An existing folder, a folder that does not exist and a scheme in capitals: the folder's
    // existence plays no part and the scheme's case does not matter.
    for (const std::string& content :
         {"file://" + (served.Path() / "bundle").string(), "file://" + (served.Path() / "no such folder").string(),
          "FILE://" + (served.Path() / "bundle").string()}) {
        SCOPED_TRACE(content);
        platform::PlatformSettings settings;
        settings.contentUrl = content;
        platform::LocalReachability reachability(world, settings);
        EXPECT_TRUE(reachability.Probe());
        EXPECT_TRUE(reachability.PlatformReachable());
        // The second service is built from the changed settings, which shows that offline beats
        // even local content.
        settings.offline = true;
        platform::LocalReachability offline(world, settings);
        EXPECT_FALSE(offline.Probe());
        EXPECT_FALSE(offline.PlatformReachable());
    }
    EXPECT_TRUE(server.RequestLog().empty());
}

TEST_F(LocalReachabilityTest, OfflineForcesBothAnswersFalse) {
    Serve(kVersion, "{}");
    platform::LocalReachability reachability(world, Settings(true));
    // Set to true on purpose, to show that the offline setting outranks an explicit flag.
    reachability.SetPlatformReachable(true);
    EXPECT_FALSE(reachability.Probe());
    EXPECT_FALSE(reachability.PlatformReachable());
    EXPECT_TRUE(server.RequestLog().empty()) << "offline asks nobody";
}

TEST_F(LocalReachabilityTest, ASetFlagOrAForcedProbeWinsOverTheServer) {
    Serve(kVersion, "{}");
    platform::LocalReachability reachability(world, Settings());
    // The flag and the probe are separate answers: with the flag set to false the probe still
    // reports the running server.
    reachability.SetPlatformReachable(false);
    EXPECT_TRUE(reachability.Probe());
    EXPECT_FALSE(reachability.PlatformReachable());
    reachability.SetPlatformReachable(true);
    // Forced after the probe has already answered true, so the forced value must also win over an
    // answer that is still fresh.
    reachability.ForceProbe(false);
    EXPECT_FALSE(reachability.Probe());
    EXPECT_TRUE(reachability.PlatformReachable());
    // An empty value removes the set flag, and the forced false of the probe shows through again.
    reachability.SetPlatformReachable(std::nullopt);
    EXPECT_FALSE(reachability.PlatformReachable()) << "without a set flag the flag is the probe's answer";
}

}  // namespace
