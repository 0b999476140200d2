/*
 * Checks what the analytics facade sends to the cloud service, the engine's analytics and the run
 * report for a given call. Most tests start the facade, call its static methods and read the
 * records of both services. The conditions that hold back part of the output are tested one by
 * one: the cloud ready flag, the result of start-up, the active scene and the wording of spoken
 * answers.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "LogCapture.h"

namespace {

using Brelmor::Analytics::AnalyticsSceneDatas;

class AnalyticsManagerTest : public servicestest::AnalyticsFixture {};

TEST_F(AnalyticsManagerTest, SceneNamesMapInAnyLetterCaseAndOthersPassUnchanged) {
    struct Case {
        const char* value;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {"MainMenu", "mainmenu"},    {"MAINMENU", "mainmenu"},
        {"colors", "color_sorting"}, {"AnimalFeed", "feed_animal"},
        {"Quiz", "speech_quiz"},     {"Some_Video Name", "Some_Video Name"},
        {"BodyParts", "BodyParts"},  {"", ""},
    };
    // The lookup is static and its table pointer is still null here, so the name has to come back
    // unchanged instead of the call failing.
    EXPECT_EQ(Manager::GetAnalyticsNameForScenes("MainMenu"), "MainMenu") << "no table before the facade starts";
    StartManager();
    for (const auto& c : kCases) EXPECT_EQ(Manager::GetAnalyticsNameForScenes(c.value), c.expected) << c.value;
}

TEST_F(AnalyticsManagerTest, ASceneTableSetInTheSceneIsLowerCasedAndItsFirstMatchWins) {
    AnalyticsSceneDatas table;
    // Garden and GARDEN are the same key once case is ignored, so a lookup of garden could give
    // happy_garden or second; the earlier entry has to win. The mapped name is lower-cased too.
    table.sceneDatas = {{"Garden", "Happy_Garden"}, {"GARDEN", "second"}, {"Pond", "pond"}};
    auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<Manager>();
    // The table is assigned between AddComponent and the first step, so that it is in place when
    // start-up picks the table to use.
    manager->analyticsSceneDatas = &table;
    Step(3);
    EXPECT_EQ(Manager::GetAnalyticsNameForScenes("garden"), "happy_garden");
    EXPECT_EQ(Manager::GetAnalyticsNameForScenes("MainMenu"), "MainMenu") << "only the scene's table is used";
    Manager::StaticAnalyticsSceneDatas = nullptr;  // the local table dies with the test
}

TEST_F(AnalyticsManagerTest, MixedCaseEventArrivesLowerCasedAtBothServicesAndTheRunReport) {
    StartManager();
    ASSERT_TRUE(Manager::FabloAnalyticsInitialized);
    Manager::LogEvent("Main_Category", "Selected", "Activities");

    ASSERT_EQ(CloudCalls("event").size(), 1u);
    const auto& event = cloud->Records().front();
    EXPECT_EQ(event["name"], "main_category");
    // The parameter name becomes the JSON key and its value the JSON value, both in lower case.
    EXPECT_EQ(event["params"], (nlohmann::json{{"selected", "activities"}}));

    ASSERT_EQ(engineAnalytics->Records().size(), 1u);
    EXPECT_EQ(engineAnalytics->Records()[0]["name"], "main_category");
    EXPECT_EQ(engineAnalytics->Records()[0]["values"], (nlohmann::json{{"selected", "activities"}}));

    EXPECT_EQ(reports, (std::vector<std::string>{"[analytics] main_category selected activities"}));
}

TEST_F(AnalyticsManagerTest, ScreenViewCarriesTheMappedSceneAsCrashKeyAndTheParameterAsBreadcrumb) {
    StartManager();
    Manager::LogEvent("screen_view", "Selected", "Colors");
    // The checks inside the loop pass trivially if no such record exists, so these flags prove
    // that both were seen.
    bool sawKey = false, sawLine = false;
    for (const auto& record : cloud->Records()) {
        if (record["kind"] == "custom_key") {
            sawKey = true;
            EXPECT_EQ(record["key"], "screen_view");
            EXPECT_EQ(record["value"], "color_sorting");
        }
        if (record["kind"] == "log") {
            sawLine = true;
            EXPECT_EQ(record["line"], "Selected") << "the breadcrumb keeps the parameter as given";
        }
    }
    EXPECT_TRUE(sawKey);
    EXPECT_TRUE(sawLine);

    // Event names are lower-cased on sending, but the crash key depends on the name as passed in.
    // Screen_View therefore adds no second key, and the count stays at one.
    Manager::LogEvent("Screen_View", "selected", "MainMenu");
    EXPECT_EQ(CloudCalls("custom_key").size(), 1u) << "only the exact event name sets the crash key";
}

TEST_F(AnalyticsManagerTest, NothingReachesTheCloudBeforeTheDependencyCheckPassed) {
    StartManager(/*cloudReady=*/false);
    Manager::LogEvent("external_events", "selected", "privacy");
    Manager::CrashLogEvent("Opened settings");
    Manager::SetUserProperty("edition", "merrowin");
    EXPECT_TRUE(cloud->Records().empty());
    // Of the three calls above, LogEvent alone adds an engine record and a report line; the crash
    // line and the user property go to the cloud.
    EXPECT_EQ(engineAnalytics->Records().size(), 1u) << "the engine's analytics still gets its part";
    EXPECT_EQ(reports.size(), 1u);

    TheAllMotherOfInit::isFirebaseInitialized = true;
    Manager::CrashLogEvent("Opened Settings");
    Manager::SetUserProperty("edition", "merrowin");
    // A count of one shows that the crash line logged while the flag was false was dropped, not
    // kept and sent once the flag turned true.
    ASSERT_EQ(CloudCalls("log").size(), 1u);
    EXPECT_EQ(cloud->Records()[0]["line"], "opened settings");
    EXPECT_EQ(CloudCalls("user_property").size(), 1u);
}

TEST_F(AnalyticsManagerTest, CrashLogEventAlwaysReachesTheEngineLog) {
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    // No facade was started and the cloud flag is false, yet the line reaches the engine log, with
    // its letter case kept.
    Manager::CrashLogEvent("Tapped Balloon");
    engine::Log::SetAppLogEnabled(false);
    EXPECT_TRUE(log.Contains("Tapped Balloon"));
}

TEST_F(AnalyticsManagerTest, SpeechScenesSendNoEngineAnalyticsWhileTheCloudStillGetsTheEvent) {
    StartManager();
    for (const char* scene : {"SpeechMain", "Quiz"}) {
        const auto cloudBefore = CloudCalls("event").size();
        const auto engineBefore = engineAnalytics->Records().size();
        EnterScene(scene);
        Manager::LogEvent("speech_recognition", "selected", "apple");
        EXPECT_EQ(engineAnalytics->Records().size(), engineBefore) << scene;
        EXPECT_EQ(CloudCalls("event").size(), cloudBefore + 1) << scene;
    }
    // The same event in an ordinary scene adds an engine record again, which ties the silence
    // above to the active scene and not to the event name.
    EnterScene("MainMenu");
    const auto engineBefore = engineAnalytics->Records().size();
    Manager::LogEvent("speech_recognition", "selected", "apple");
    EXPECT_EQ(engineAnalytics->Records().size(), engineBefore + 1);
}

TEST_F(AnalyticsManagerTest, EngineAnalyticsStaysOffWhenAStartUpStepFails) {
    struct Case {
        bool cloudAvailable;
        bool engineFails;
        bool expectStarted;
    };
    constexpr Case kCases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : kCases) {
        // The flag is static and the call list carries over between rows, so both are cleared for
        // a row to be judged on its own start-up.
        Manager::FabloAnalyticsInitialized = false;
        cloud->SetDependenciesAvailable(c.cloudAvailable);
        engineAnalytics->SetInitializeFails(c.engineFails);
        engineAnalytics->ClearCalls();
        StartManager();
        EXPECT_EQ(Manager::FabloAnalyticsInitialized, c.expectStarted) << c.cloudAvailable << c.engineFails;
        // The engine's analytics is initialized after the cloud's dependency check has passed. In
        // the third row the call is made and fails, so the count is one while the flag stays
        // false.
        EXPECT_EQ(engineAnalytics->Calls().Count("Initialize"), c.cloudAvailable ? 1u : 0u);
        Manager::LogEvent("banner_ads", "selected", "show");  // never throws, whatever is off
    }
}

TEST_F(AnalyticsManagerTest, TheCloudEnvironmentFollowsThePackage) {
    EXPECT_EQ(Manager::EnvironmentFor("com.lunabell.pebblix"), "production");
    EXPECT_EQ(Manager::EnvironmentFor("com.brelmor.merrowin"), Manager::kMerrowinEnvironment);
    EXPECT_EQ(Manager::EnvironmentFor("org.example.other"), "");

    // Start-up reads the package name to choose the environment, so it has to be set before
    // StartManager.
    TheAllMotherOfInit::PackageName = "com.lunabell.pebblix";
    StartManager();
    EXPECT_EQ(cloud->Environment(), "production");
}

}  // namespace

namespace {

class AnalyticsSpokenTextTest : public servicestest::AnalyticsFixture {};

TEST_F(AnalyticsSpokenTextTest, WhatAChildSaidWrongNeverReachesAnalytics) {
    struct Case {
        const char* parameter;
        const char* value;
        const char* sent;
    };
    // A failed answer is replaced by wrong_word whatever the case of the parameter, except for the
    // fixed value not_spoken. Other parameters keep their value in lower case, so Apple is sent as
    // apple.
    constexpr Case kCases[] = {
        {"failed", "my name is Mia", "wrong_word"},
        {"Failed", "Bananas", "wrong_word"},
        {"failed", "not_spoken", "not_spoken"},
        {"success", "apple", "apple"},
        {"selected", "Apple", "apple"},
    };
    StartManager();
    for (const auto& c : kCases) {
        reports.clear();
        Manager::LogEvent("speech_recognition_Fruits", c.parameter, c.value);
        ASSERT_EQ(reports.size(), 1u);
        // The leading space makes the match cover the whole last word, and the quotes in the cloud
        // check below do the same for the JSON string.
        EXPECT_TRUE(reports[0].ends_with(std::string(" ") + c.sent)) << reports[0];
        const auto events = CloudCalls("event");
        ASSERT_FALSE(events.empty());
        EXPECT_NE(events.back().find(std::string("\"") + c.sent + "\""), std::string::npos) << events.back();
    }
}

}  // namespace
