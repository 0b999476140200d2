/*
 * Drives the notification service with simulated time and checks both its answers and the JSON
 * list it keeps on disk. Start builds a service with two channels, In makes a reminder relative to
 * the simulated clock, and Step moves that clock so that reminders fall due. Destroying a service
 * and calling Start again on the same folder plays a restart. Other tests write a damaged or
 * extreme list first and look at what the next start makes of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/notifications/StoredNotifications.h"

namespace {

using namespace std::chrono_literals;
using platform::NotificationStatus;

class StoredNotificationsTest : public testsupport::WorldTest {
protected:
    // A fixed start date keeps fire times independent of the machine's clock, so they depend on
    // the steps taken alone.
    void SetUp() override {
        settings.dataFolder = data.Path();
        world.GetClock().SetSimulatedStart(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 9h);
    }
    // Channels are registered on every start, before anything is scheduled, because Schedule turns
    // down a channel it does not know.
    std::unique_ptr<platform::StoredNotifications> Start() {
        auto service = std::make_unique<platform::StoredNotifications>(world, settings);
        service->RegisterChannel({"channel_id_1", "Notification Channel", "Reminder Notification", 3});
        service->RegisterChannel({"channel_id_3", "Notification Channel3", "Reminder Notification", 3});
        return service;
    }
    platform::Notification In(std::chrono::seconds delay) {
        return {" Open the Storybook now", "MossyPip", "icon_3", "", world.GetClock().UtcNow() + delay};
    }

    testsupport::TempDir data;
    platform::PlatformSettings settings;
};

TEST_F(StoredNotificationsTest, StatusMovesFromScheduledToDeliveredAsSimulatedTimePasses) {
    auto service = Start();
    const int id = service->Schedule(In(2s), "channel_id_1");
    ASSERT_GT(id, 0);
    EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
    // Sixty steps make one simulated second, so 2s is 120 steps: after 119 the reminder is still
    // pending, and one more delivers it.
    Step(119);
    EXPECT_EQ(service->Status(id), NotificationStatus::Scheduled);
    Step(1);
    EXPECT_EQ(service->Status(id), NotificationStatus::Delivered);
    EXPECT_EQ(service->Status(id + 100), NotificationStatus::Unknown);
}

TEST_F(StoredNotificationsTest, CancelAndCancelAllDisplayedKeepPendingOnes) {
    auto service = Start();
    const int soon = service->Schedule(In(1s), "channel_id_1");
    const int later = service->Schedule(In(24h), "channel_id_1");
    const int cancelled = service->Schedule(In(72h), "channel_id_3");
    service->Cancel(cancelled);
    Step(60);
    // After 60 steps the 1s reminder has been delivered and is on display, so it becomes
    // Cancelled. The 24h one has not fired and must stay Scheduled.
    service->CancelAllDisplayed();
    EXPECT_EQ(service->Status(soon), NotificationStatus::Cancelled);
    EXPECT_EQ(service->Status(later), NotificationStatus::Scheduled);
    EXPECT_EQ(service->Status(cancelled), NotificationStatus::Cancelled);
    EXPECT_EQ(service->Calls().Count("CancelAllDisplayed"), 1u);
    EXPECT_EQ(service->Calls().Last("Schedule")->args["channel"], "channel_id_3");
}

TEST_F(StoredNotificationsTest, AnUnregisteredChannelSchedulesNothing) {
    // Built directly and not through Start, so no channel is registered at all.
    platform::StoredNotifications service(world, settings);
    testsupport::LogCapture log;
    EXPECT_EQ(service.Schedule(In(1h), "channel_id_9"), -1);
    EXPECT_TRUE(service.List().empty());
    EXPECT_TRUE(log.Contains("channel_id_9"));
}

TEST_F(StoredNotificationsTest, TheListSurvivesARestartWithIdsUniqueAcrossRuns) {
    int first = 0;
    {
        auto service = Start();
        first = service->Schedule(In(24h), "channel_id_1");
        service->Schedule(In(72h), "channel_id_3");
    }
    auto service = Start();
    ASSERT_EQ(service->List().size(), 2u) << "two starts leave four reminders, not two";
    EXPECT_EQ(service->Status(first), NotificationStatus::Scheduled);
    EXPECT_EQ(service->List()[0].notification.title, " Open the Storybook now");
    // No step has run since the first service scheduled this, so In(24h) gives the very same
    // moment again.
    EXPECT_EQ(service->List()[0].notification.fireTime, In(24h).fireTime);
    const int third = service->Schedule(In(24h), "channel_id_1");
    service->Schedule(In(72h), "channel_id_3");
    // The first run used up two ids, so a new one must lie beyond first + 1 or it would clash with
    // a stored reminder.
    EXPECT_GT(third, first + 1);
    EXPECT_EQ(service->List().size(), 4u);
}

TEST_F(StoredNotificationsTest, TheWrittenListHoldsOnlyPendingReminders) {
    // Reads the file directly and not through the service, because List and Status may know about
    // reminders that the file no longer holds.
    const auto storedIds = [this] {
        std::ifstream in(data.Path() / "platform" / "notifications.json");
        const auto document = nlohmann::json::parse(in);
        std::vector<int> ids;
        for (const auto& entry : document["notifications"]) ids.push_back(entry["id"].get<int>());
        return ids;
    };
    int later = 0, fresh = 0;
    {
        auto service = Start();
        const int past = service->Schedule(In(1s), "channel_id_1");
        later = service->Schedule(In(24h), "channel_id_1");
        const int cancelled = service->Schedule(In(72h), "channel_id_3");
        service->Cancel(cancelled);
        // These 120 steps are two seconds, enough to deliver the 1s reminder. With the 72h one
        // cancelled, later and the coming fresh are all that remains pending.
        Step(120);
        fresh = service->Schedule(In(1h), "channel_id_3");
        EXPECT_EQ(storedIds(), (std::vector<int>{later, fresh}));
        // For the rest of the run the dropped ones still answer what became of them.
        EXPECT_EQ(service->Status(past), NotificationStatus::Delivered);
        EXPECT_EQ(service->Status(cancelled), NotificationStatus::Cancelled);
    }
    // Starts that each cancel and schedule again leave only what is still ahead.
    for (int start = 0; start < 5; ++start) {
        // Each round uses two ids, one cancelled and one delivered within the 180 steps (three
        // seconds). Five rounds use ten, so the id scheduled after the loop must be greater than
        // fresh + 10. The rounds take 15 simulated seconds in all, so the 1h reminder stays
        // pending.
        auto service = Start();
        service->CancelAllDisplayed();
        const int id = service->Schedule(In(2s), "channel_id_1");
        service->Cancel(id);
        service->Schedule(In(2s), "channel_id_1");
        Step(180);
    }
    auto service = Start();
    service->CancelAllDisplayed();
    service->Schedule(In(48h), "channel_id_1");
    const auto ids = storedIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], later);
    EXPECT_EQ(ids[1], fresh);
    EXPECT_GT(ids[2], fresh + 10) << "ids stay unique across runs";
}

TEST_F(StoredNotificationsTest, StoredNumbersTheClockOrAnIdCannotHoldAreDropped) {
    const auto folder = data.Path() / "platform";
    std::filesystem::create_directories(folder);
    // The first fire time fits a signed 64-bit integer but is beyond what the clock can represent.
    // The id 2147483647 is the largest 32-bit int, so no id could follow it. Just the entry with
    // id 5 is usable.
    std::ofstream(folder / "notifications.json")
        << R"({"next_id": 2147483647, "notifications": [)"
        << R"({"id": 3, "channel": "channel_id_1", "fire_time": 9000000000000000000},)"
        << R"({"id": 2147483647, "channel": "channel_id_1", "fire_time": 1900000000},)"
        << R"({"id": 5, "channel": "channel_id_1", "fire_time": 1900000000}]})";
    testsupport::LogCapture log;
    auto service = Start();
    ASSERT_EQ(service->List().size(), 1u);
    EXPECT_EQ(service->List()[0].id, 5);
    // Two entries are dropped, yet one log line is expected for the whole load.
    EXPECT_EQ(log.Lines().size(), 1u);
    // The stored next_id is at the limit and cannot be used, so numbering goes on from the highest
    // id kept: 5 + 1 = 6.
    EXPECT_EQ(service->Schedule(In(1h), "channel_id_1"), 6);
}

TEST_F(StoredNotificationsTest, ADamagedListIsSetAsideAndANewOneStarted) {
    std::filesystem::create_directories(data.Path() / "platform");
    // Valid JSON cut off inside the array, as a write that stopped halfway would leave it.
    std::ofstream(data.Path() / "platform" / "notifications.json") << "{\"next_id\": 4, \"notifications\": [";
    testsupport::LogCapture log;
    auto service = Start();
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(service->List().empty());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "platform" / "notifications.json.damaged"));
    EXPECT_GT(service->Schedule(In(1h), "channel_id_1"), 0);
}

TEST_F(StoredNotificationsTest, ASecondDamagedListKeepsTheFirstSetAside) {
    const auto folder = data.Path() / "platform";
    std::filesystem::create_directories(folder);
    for (const char* damage : {"[first", "[second"}) {
        std::ofstream(folder / "notifications.json", std::ios::trunc) << damage;
        testsupport::LogCapture log;
        // The returned service is dropped at once, so loading alone must set the bad file aside,
        // and the next pass is free to overwrite the list.
        Start();
    }
    auto text = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(folder / "notifications.json.damaged"), "[first");
    EXPECT_EQ(text(folder / "notifications.json.damaged-2"), "[second");
}

}  // namespace
