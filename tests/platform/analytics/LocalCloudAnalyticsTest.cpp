/*
 * Checks the two local analytics services, which keep each accepted record in memory and also
 * append it as a line of JSON to a file below the data folder. The fixture supplies settings with
 * a temporary folder and reads the files back line by line. Start-up answers arrive on a later
 * frame, so tests step the world before looking at them. The engine service also refuses events
 * until its initialisation has succeeded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/data/JsonText.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/analytics/LocalEngineAnalytics.h"

namespace {

class LocalCloudAnalyticsTest : public testsupport::WorldTest {
protected:
    platform::PlatformSettings Settings() {
        platform::PlatformSettings settings;
        settings.dataFolder = data.Path();
        return settings;
    }
    // Reads while the service is still alive in some tests, so records have to reach the file as
    // they are made and not when the service is destroyed. A missing file gives an empty list.
    std::vector<nlohmann::json> ReadLines(const char* file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(data.Path() / "platform" / file);
        for (std::string line; std::getline(in, line);) lines.push_back(*engine::JsonText::Parse(line));
        return lines;
    }

    testsupport::TempDir data;
};

TEST_F(LocalCloudAnalyticsTest, DependencyCheckContinuesOnALaterFrame) {
    // Both answers are tried on a new service each time, so readiness from the first round cannot
    // carry over.
    for (bool available : {true, false}) {
        platform::LocalCloudAnalytics analytics(world, Settings());
        analytics.SetDependenciesAvailable(available);
        std::optional<bool> answer;
        analytics.CheckDependencies([&](bool a) { answer = a; });
        // The answer is an optional, so "not answered yet" stays distinct from an answer of false.
        EXPECT_FALSE(answer);
        EXPECT_FALSE(analytics.IsReady());
        Step();
        EXPECT_EQ(answer, available);
        EXPECT_EQ(analytics.IsReady(), available);
        EXPECT_EQ(analytics.Calls().Count("CheckDependencies"), 1u);
    }
}

TEST_F(LocalCloudAnalyticsTest, EventsCrashLinesAndKeysAreJsonLinesInTheDataFolder) {
    platform::LocalCloudAnalytics analytics(world, Settings());
    analytics.SetEnvironment("production");
    // Six frames at 60 a second make the 0.1 s expected below as the first event's time.
    Step(6);
    analytics.LogEvent("screen_view", "selected", "mainmenu");
    analytics.SetUserProperty("edition", "mossy_pip");
    analytics.CrashLog("Selected");
    analytics.SetCustomKey("screen_view", "mainmenu");

    const auto events = ReadLines("analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["kind"], "event");
    EXPECT_EQ(events[0]["name"], "screen_view");
    // The parameter's name and value become a single member of an object, not two separate fields.
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"selected", "mainmenu"}}));
    EXPECT_DOUBLE_EQ(events[0]["t"].get<double>(), 0.1);
    EXPECT_EQ(events[1]["kind"], "user_property");

    const auto crashes = ReadLines("crash_log.jsonl");
    ASSERT_EQ(crashes.size(), 2u);
    // The time is compared with itself, so its value is left open; the equality still fails if the
    // record gains or lacks a member.
    EXPECT_EQ(crashes[0], (nlohmann::json{{"kind", "log"}, {"line", "Selected"}, {"t", crashes[0]["t"]}}));
    EXPECT_EQ(crashes[1]["key"], "screen_view");
    // The memory copy holds both files' records together: two events and two crash entries.
    EXPECT_EQ(analytics.Records().size(), 4u);

    // Nothing that identifies the device or the child: only these members ever appear.
    for (const auto& line : events) {
        for (const auto& [key, value] : line.items()) {
            EXPECT_TRUE(key == "kind" || key == "name" || key == "params" || key == "value" || key == "t") << key;
        }
    }
}

TEST_F(LocalCloudAnalyticsTest, WithoutADataFolderOnlyTheMemoryCopyIsKept) {
    platform::LocalCloudAnalytics analytics(world, platform::PlatformSettings{});
    analytics.LogEvent("a", "b", "c");
    EXPECT_EQ(analytics.Records().size(), 1u);
    // The temporary folder exists but was not given to the service, so nothing may appear in it.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "platform"));
}

TEST_F(LocalCloudAnalyticsTest, EngineAnalyticsSendsOnlyAfterASuccessfulInitialisation) {
    for (bool fails : {false, true}) {
        platform::LocalEngineAnalytics analytics(world, Settings());
        analytics.SetInitializeFails(fails);
        // Sent before Initialize: refused at once through the return value, and not kept for
        // sending later.
        EXPECT_FALSE(analytics.CustomEvent("early", {}));
        std::optional<bool> ok;
        analytics.Initialize([&](bool o) { ok = o; });
        EXPECT_FALSE(ok);
        Step();
        EXPECT_EQ(ok, !fails);
        EXPECT_EQ(analytics.CustomEvent("analytics_timer", {{"scene", "feed_animal"}}), !fails);
        // With a successful start only the second event is kept, as the early one was dropped;
        // with a failed start neither is.
        EXPECT_EQ(analytics.Records().size(), fails ? 0u : 1u);
        EXPECT_EQ(analytics.Calls().Count("CustomEvent"), 2u) << "refused calls are recorded too";
    }
    // Both rounds use the same folder, so this one line is the total: the successful round wrote
    // it and the failed round added nothing.
    const auto lines = ReadLines("engine_analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["values"]["scene"], "feed_animal");
}

}  // namespace
