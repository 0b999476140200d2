/*
 * Exercises reading and writing of user records through FireDatabaseService, from the path it
 * builds to the texts it hands to the error callback. The fixture wraps the callback-based calls
 * in helpers that start a call, step two frames and return an Outcome, so a test reads like plain
 * synchronous code. Tests use the store the platform already has, or swap in a ScriptedRecordStore
 * or a prepared SqliteCloudRecordStore to choose the answer. The manager behind the service is
 * shared between calls and remembers its last reference, which some tests inspect through
 * UserProgress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CloudServicesTest.h"
#include "cloud/ScriptedRecordStore.h"
#include "platform/cloud_records/SqliteCloudRecordStore.h"
#include "services/cloud/FireDatabaseService.h"

namespace {

using brm::database::FirebaseDatabaseManager;
using brm::database::FireDatabaseService;
using platform::CloudRecordResult;

constexpr const char* kTable = "user_activity_data";

// What one call handed back: a record, a text or an error.
struct Outcome {
    std::optional<UserData> record;
    std::optional<std::string> text;
    std::optional<std::string> error;
    bool succeeded = false;
};

class FirebaseDatabaseManagerTest : public servicestest::CloudServicesTest {
public:
    Outcome GetData(const std::string& userId, const std::string& table = kTable) {
        Outcome outcome;
        FireDatabaseService::GetData(
            userId, table,
            [&outcome](const UserData& record) {
                outcome.record = record;
                outcome.succeeded = true;
            },
            [&outcome](const std::string& error) { outcome.error = error; });
        // The callbacks hold a reference to the local outcome, so they have to run within these
        // frames, before the function returns.
        Step(2);
        return outcome;
    }
    Outcome GetGeneralData(const std::string& userId, const std::string& table) {
        Outcome outcome;
        FireDatabaseService::GetGeneralData(
            userId, table,
            [&outcome](const std::string& text) {
                outcome.text = text;
                outcome.succeeded = true;
            },
            [&outcome](const std::string& error) { outcome.error = error; });
        Step(2);
        return outcome;
    }
    Outcome SetData(const std::string& userId, const UserData& record, const std::string& table = kTable) {
        Outcome outcome;
        FireDatabaseService::SetData(
            userId, table, record, [&outcome] { outcome.succeeded = true; },
            [&outcome](const std::string& error) { outcome.error = error; });
        Step(2);
        return outcome;
    }
    // The raw value the store holds at a path.
    std::optional<std::string> Stored(const std::string& path) {
        std::optional<std::string> value;
        Get<platform::CloudRecordStore>().Get(path, [&value](const CloudRecordResult& result) {
            // A result without exists leaves value as nullopt, which is how a missing path reads.
            if (result.exists) value = result.json;
        });
        Step(2);
        return value;
    }
    servicestest::ScriptedRecordStore& UseScriptedStore() {
        auto store = std::make_unique<servicestest::ScriptedRecordStore>(world);
        // Taken before the move, since the platform owns the store afterwards and the test still
        // needs to set next on it.
        auto& ref = *store;
        world.Service<platform::Platform>().Use<platform::CloudRecordStore>(std::move(store));
        return ref;
    }

    // One record with a value in each field but dToken, whose empty default then shows up in the
    // JSON.
    static UserData Record() {
        UserData record;
        record.id = "3f2a";
        record.activities = {{"PuzzleActivity", {{"total_attempts", 4}, {"sucess_count", 2}, {"spent_time", 95}}}};
        record.coins = 12;
        record.daysSinceInstalled = 3;
        record.installDate = "2024-03-17";
        record.activeDate = "1710929700";
        record.sessionCount = 7;
        return record;
    }
};

TEST_F(FirebaseDatabaseManagerTest, ASavedRecordIsWrittenAsJsonAtTableSlashUserIdAndReadBack) {
    ASSERT_TRUE(SetData("3f2a", Record()).succeeded);
    // The field order is fixed, while the counters inside an activity come out sorted by name:
    // Record lists total_attempts first, yet spent_time leads here. The spelling sucess_count is
    // part of the stored format.
    EXPECT_EQ(Stored("user_activity_data/3f2a"),
              R"({"id":"3f2a","activities":{"PuzzleActivity":{"spent_time":95,"sucess_count":2,"total_attempts":4}},)"
              R"("coins":12,"daysSinceInstalled":3,"installDate":"2024-03-17","activeDate":"1710929700",)"
              R"("sessionCount":7,"dToken":""})");

    const Outcome read = GetData("3f2a");
    ASSERT_TRUE(read.succeeded);
    EXPECT_EQ(read.record->ToJson(), Record().ToJson());
    EXPECT_EQ(FireDatabaseService::Manager()->UserProgress(), "user_activity_data/3f2a");
}

TEST_F(FirebaseDatabaseManagerTest, ReadingAPathWithNoValueSucceedsWithAnEmptyRecord) {
    const Outcome read = GetData("nobody");
    ASSERT_TRUE(read.succeeded);
    EXPECT_FALSE(read.error);
    // A path without a value is a success, unlike a value that exists but is empty, which the next
    // test expects as an error.
    EXPECT_EQ(read.record->ToJson(), UserData{}.ToJson());
}

TEST_F(FirebaseDatabaseManagerTest, WhatTheCloudHandsBackDecidesBetweenTheRecordAndTheErrorTexts) {
    using Status = CloudRecordResult::Status;
    struct Case {
        const char* what;
        CloudRecordResult answer;
        std::optional<std::string> id;  // success with this record id
        const char* error;              // or this error text
    };
    // Each answer lists status, message, exists and the raw JSON. Text that exists must first
    // parse as an object and then carry a non-empty id; [1,2] fails the first step and {"coins":2}
    // the second, each with its own text. Failed and cancelled reads pass the message on
    // unchanged.
    const Case cases[] = {
        {"a record with an id", {Status::Succeeded, "", true, R"({"id":"x","coins":2})"}, "x", nullptr},
        {"an empty value", {Status::Succeeded, "", true, ""}, std::nullopt, "Fetched Exists but not parsable"},
        {"text that is not JSON",
         {Status::Succeeded, "", true, "{broken"},
         std::nullopt,
         "Fetched Exists but not parsable"},
        {"JSON that is not an object",
         {Status::Succeeded, "", true, "[1,2]"},
         std::nullopt,
         "Fetched Exists but not parsable"},
        {"a record with an empty id",
         {Status::Succeeded, "", true, R"({"id":"","coins":2})"},
         std::nullopt,
         "Fetched Exists but empty"},
        {"a record without an id",
         {Status::Succeeded, "", true, R"({"coins":2})"},
         std::nullopt,
         "Fetched Exists but empty"},
        {"a failed read", {Status::Failed, "Permission denied", false, ""}, std::nullopt, "Permission denied"},
        {"a cancelled read",
         {Status::Cancelled, "The operation was cancelled", false, ""},
         std::nullopt,
         "The operation was cancelled"},
    };
    auto& store = UseScriptedStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store copies next at the moment of the call, so the answer must be in place before
        // GetData.
        store.next = c.answer;
        const Outcome read = GetData("3f2a");
        if (c.id) {
            ASSERT_TRUE(read.succeeded);
            EXPECT_EQ(read.record->id, *c.id);
            EXPECT_FALSE(read.error);
        } else {
            EXPECT_FALSE(read.succeeded);
            EXPECT_EQ(read.error, c.error);
        }
    }
}

TEST_F(FirebaseDatabaseManagerTest, AFailedWriteHandsTheServicesMessageToTheCallerAndLogsIt) {
    auto& services = world.Service<platform::Platform>();
    auto store = std::make_unique<platform::SqliteCloudRecordStore>(world, services.Settings());
    store->ScriptNextCall(CloudRecordResult::Status::Failed, "Permission denied");
    services.Use<platform::CloudRecordStore>(std::move(store));

    const Outcome write = SetData("3f2a", Record());
    EXPECT_FALSE(write.succeeded);
    EXPECT_EQ(write.error, "Permission denied");
    EXPECT_TRUE(log.Contains("Save user_activity_data/3f2a failed: Permission denied"));
    EXPECT_EQ(Stored("user_activity_data/3f2a"), std::nullopt);
}

TEST_F(FirebaseDatabaseManagerTest, AUserIdThatIsNotOneSafeSegmentMakesNoReferenceAndReachesNoRecord) {
    // Slashes, dots alone, # and blanks are refused. With the table in front,
    // "../performance_json" would otherwise point from user_activity_data to another table.
    for (const std::string userId : {"../performance_json", "a/b", "x#y", "a b", "..", "."}) {
        SCOPED_TRACE(userId);
        EXPECT_EQ(GetData(userId).error, "[DB] Not Initialzied");
        EXPECT_EQ(SetData(userId, Record()).error, "[DB] Not Initialzied");
        EXPECT_EQ(GetGeneralData(userId, "performance_json").error, "[DB] Not Initialzied");
    }
    // Nor may a write without a user id land on the table itself.
    EXPECT_EQ(SetData("", Record()).error, "[DB] Not Initialzied");
    EXPECT_EQ(Get<platform::CloudRecordStore>().Calls().Calls().size(), 0u);
    EXPECT_EQ(FireDatabaseService::Manager()->UserProgress(), std::nullopt);
}

TEST_F(FirebaseDatabaseManagerTest, GeneralDataIsTheRawTextAtTheTableWithATrailingSlash) {
    // An empty user id is allowed here, unlike in SetData, and leaves the path as the table name
    // plus a slash.
    const Outcome missing = GetGeneralData("", "performance_json");
    ASSERT_TRUE(missing.succeeded);
    EXPECT_EQ(missing.text, "");
    EXPECT_EQ(Get<platform::CloudRecordStore>().Calls().Last("Get")->args["path"], "performance_json/");

    const std::string shared = R"({"bubbles":{"Video":{"m":1}}})";
    // Written straight to the store, because SetData refuses an empty user id.
    Get<platform::CloudRecordStore>().Set("performance_json/", shared, nullptr);
    Step(2);
    const Outcome present = GetGeneralData("", "performance_json");
    ASSERT_TRUE(present.succeeded);
    EXPECT_EQ(present.text, shared);

    auto& store = UseScriptedStore();
    // The value exists but is empty, so it is an error, while the missing value above read as a
    // successful empty text.
    store.next = {CloudRecordResult::Status::Succeeded, "", true, ""};
    EXPECT_EQ(GetGeneralData("", "performance_json").error, "Fetched Exists but not parsable");
}

TEST_F(FirebaseDatabaseManagerTest, InitializeWithoutAUserIdForgetsTheLastReference) {
    GetData("3f2a");
    auto* manager = FireDatabaseService::Manager();
    manager->Initialize("someone", "");
    // An empty second argument alone leaves the last reference as it was; with the first empty
    // too, it is dropped.
    EXPECT_EQ(manager->UserProgress(), "user_activity_data/3f2a");
    manager->Initialize("", "");
    EXPECT_EQ(manager->UserProgress(), std::nullopt);
}

TEST_F(FirebaseDatabaseManagerTest, AStorePutInPlaceAfterTheFirstCallIsTheOneAsked) {
    // This first call sets up the manager while the earlier store is in place, so the test would
    // fail if the manager held on to that store instead of asking the platform each time.
    GetData("3f2a");
    auto& store = UseScriptedStore();
    store.next = {CloudRecordResult::Status::Succeeded, "", true, R"({"id":"later"})"};
    EXPECT_EQ(GetData("3f2a").record->id, "later");
    EXPECT_EQ(store.Calls().Count("Get"), 1u);
}

}  // namespace
