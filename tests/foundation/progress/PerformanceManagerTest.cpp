/*
 * Checks how PerformanceManager counts attempts, successes and time for an activity, adds them to
 * stored totals and exchanges those totals with a cloud record. A run goes from the setters
 * through SaveData() into PlayerPrefs, and from there SaveDataToServer() sends it on, while
 * GetDataFromServer() takes the opposite way. The run counters are static, so the fixture clears
 * them at the start and shuts the world down at the end. Cloud calls answer through callbacks,
 * which is why the tests step the world before looking at a result.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/PerformanceManager.h"
#include "platform/Platform.h"
#include "services/cloud/CloudUserId.h"

namespace {

class PerformanceManagerTest : public testsupport::FoundationTest {
public:
    // The platform gets its temporary data folder before the manager is fetched, so nothing the
    // manager asks of it comes from an unconfigured platform.
    PerformanceManagerTest() {
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        world.Service<platform::Platform>().Configure(settings);
        engine::Log::SetAppLogEnabled(true);
        manager = PerformanceManager::Instance();
        manager->Clear();
    }
    // The body of a derived destructor runs before the base class is taken down, so the world is
    // still there to be shut down.
    ~PerformanceManagerTest() override {
        world.Shutdown();  // the singletons' statics start afresh for the next test in this process
        engine::Log::SetAppLogEnabled(false);
    }

    platform::CloudRecordStore& Records() {
        return world.Service<platform::Platform>().Get<platform::CloudRecordStore>();
    }
    std::string DeviceId() { return world.Service<platform::Platform>().Get<platform::DeviceId>().Value(); }
    // Returns nothing if the record does not exist. The callback writes to a local variable by
    // reference, so it has to arrive within the two steps taken here.
    std::optional<std::string> StoredRecord(const std::string& path) {
        std::optional<std::string> value;
        Records().Get(path, [&value](const platform::CloudRecordResult& result) {
            if (result.exists) value = result.json;
        });
        Step(2);
        return value;
    }

    testsupport::LogCapture log;
    PerformanceManager* manager = nullptr;
};

// The arguments 0, 1, -5 and 100 each add exactly one, so both counters end at 4, the number found
// in the log lines.
TEST_F(PerformanceManagerTest, EveryTurnAndEverySuccessCountsExactlyOneWhateverTheArgument) {
    int expected = 0;
    for (int argument : {0, 1, -5, 100}) {
        ++expected;
        manager->IncrementAttempts(argument);
        manager->IncrementSuccess(argument);
        EXPECT_EQ(PerformanceManager::total_attempts, expected);
        EXPECT_EQ(PerformanceManager::total_success, expected);
    }
    EXPECT_TRUE(log.Contains("ATTEMPTS AFTER : 4"));
    EXPECT_TRUE(log.Contains("Incremented Successs : 4"));
}

TEST_F(PerformanceManagerTest, SaveDataAddsTheRunToTheSelectedActivitysStoredTotals) {
    manager->SetSelectedActivity("PuzzleActivity");
    manager->SetTotalAttempts(3);
    manager->SetSuccessCount(2);
    manager->SetSpentTime(12.7);
    // The run values are not reset by saving, so the second call adds the same run again: 3 + 3
    // attempts and 2 + 2 successes.
    manager->SaveData();
    manager->SaveData();
    EXPECT_EQ(PerformanceManager::GetTotalAttempts("PuzzleActivity"), 6);
    EXPECT_EQ(PerformanceManager::GetTotalSuccess("PuzzleActivity"), 4);
    // The fraction is dropped at each save, before adding. Summing first would give 25.4 and so 25
    // instead of 24.
    EXPECT_EQ(PerformanceManager::GetTotalTime("PuzzleActivity"), 24);  // each 12.7 s counts as 12
    // The key is the activity name followed directly by the field name. The spelling
    // "sucess_count" is part of the stored key and of the cloud record, so changing it would lose
    // sight of existing totals.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PuzzleActivitysucess_count"), 4);
    EXPECT_EQ(PerformanceManager::GetTotalAttempts("Story"), 0);

    // GetData() lists ten activities whether or not they were played; Video has no saved run here
    // and still appears with zeros.
    const auto data = PerformanceManager::GetData();
    EXPECT_EQ(data.size(), 10u);
    EXPECT_EQ(data.at("PuzzleActivity"),
              (std::map<std::string, int>{{"total_attempts", 6}, {"sucess_count", 4}, {"spent_time", 24}}));
    EXPECT_EQ(data.at("Video"),
              (std::map<std::string, int>{{"total_attempts", 0}, {"sucess_count", 0}, {"spent_time", 0}}));

    manager->Clear();
    EXPECT_EQ(manager->selected_activity, "");
    EXPECT_EQ(PerformanceManager::total_attempts, 0);
    EXPECT_EQ(PerformanceManager::total_success, 0);
    EXPECT_EQ(manager->time_spent, 0);
}

// Names are matched exactly and with regard to case: "alphabet" counts, "Alphabet" does not.
TEST_F(PerformanceManagerTest, OnlyTheSubActivityCategoriesCountASuccess) {
    struct Case {
        const char* name;
        bool counts;
    };
    const Case cases[] = {{"alphabet", true},  {"profession", true}, {"shapes", true},
                          {"Alphabet", false}, {"letters", false},   {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The total is static and keeps growing through the loop, so each name is judged by the
        // difference it makes.
        const int before = PerformanceManager::total_success;
        manager->CheckSubSuccess(c.name);
        EXPECT_EQ(PerformanceManager::total_success, before + (c.counts ? 1 : 0));
    }
    // Only one call in the loop counted for "alphabet", yet its entry reads 4, so these entries
    // are not simply the number of calls made here.
    EXPECT_EQ(manager->subActivitySuccessCount.at("alphabet"), 4);
    EXPECT_EQ(manager->subActivitySuccessCount.size(), 8u);
}

TEST_F(PerformanceManagerTest, TheCloudRecordCarriesNeitherTheDeviceIdNorThePushToken) {
    const std::string token = "push-token-0123456789abcdef";
    engine::PlayerPrefs::SetEncryptedString("Fcm_Token", token);
    manager->SetSelectedActivity("Story");
    manager->SetTotalAttempts(2);
    manager->SaveData();

    // SaveDataToServer() is a coroutine that waits before it writes. After 60 steps no write may
    // have happened; after 130 in total there must be exactly one.
    manager->StartCoroutine(manager->SaveDataToServer());
    Step(60);  // under the 2 s wait
    EXPECT_EQ(Records().Calls().Count("Set"), 0u);
    Step(70);
    // An ASSERT, because the lines below use the recorded call and would have nothing to read
    // without it.
    ASSERT_EQ(Records().Calls().Count("Set"), 1u);

    const std::string cloudId = manager->CloudRecordId();
    EXPECT_EQ(cloudId, CloudUserId::For(DeviceId()));
    const std::string path = Records().Calls().Last("Set")->args["path"];
    EXPECT_EQ(path, "user_activity_data/" + cloudId);
    EXPECT_EQ(path.find(DeviceId()), std::string::npos);
    const auto body = StoredRecord(path);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->find(DeviceId()), std::string::npos);
    EXPECT_EQ(body->find(token), std::string::npos);
    EXPECT_NE(body->find(R"("dToken":"")"), std::string::npos);
    // Compared as text, so the order of the fields and the absence of spaces matter as well as the
    // numbers.
    EXPECT_NE(body->find(R"("Story":{"spent_time":0,"sucess_count":0,"total_attempts":2})"), std::string::npos);
    EXPECT_TRUE(log.Contains("SAVE SUCCESS : "));
    // The local copy is kept sealed.
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedString("d_token"), token);
    EXPECT_EQ(engine::PlayerPrefs::GetString("d_token"), "");
}

TEST_F(PerformanceManagerTest, FetchingTheRecordRestoresTheKnownActivitiesTotalsOnly) {
    const std::string path = "user_activity_data/" + manager->CloudRecordId();
    // Video is known and present, so its totals are restored. "Unknown" is present but not known,
    // and Story is known but absent; neither may leave a key behind.
    Records().Set(path,
                  R"({"id":"x","activities":{"Video":{"total_attempts":5,"sucess_count":3,"spent_time":40},)"
                  R"("Unknown":{"total_attempts":9}}})",
                  nullptr);
    // Gives the write time to finish, so that the fetch meets the new record.
    Step(2);
    manager->GetDataFromServer();
    Step(2);
    EXPECT_TRUE(log.Contains("FETCH SUCESS: x"));
    EXPECT_EQ(PerformanceManager::GetTotalAttempts("Video"), 5);
    EXPECT_EQ(PerformanceManager::GetTotalSuccess("Video"), 3);
    EXPECT_EQ(PerformanceManager::GetTotalTime("Video"), 40);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Unknowntotal_attempts"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Storytotal_attempts"));

    // This record is found and still reported as a failed fetch, so existence alone is not enough.
    Records().Set(path, R"({"id":""})", nullptr);
    Step(2);
    manager->GetDataFromServer();
    Step(2);
    EXPECT_TRUE(log.Contains("Fetch FAILED : Fetched Exists but empty"));
}

}  // namespace
