/*
 * Checks which reminders are pending after one or more starts of the app on a simulated clock. A
 * start creates the component and steps two frames, in which it registers its channels and
 * schedules one reminder on each. What the platform then lists is reduced to channel and fire
 * time, sorted and compared. Tests with several starts give each its own world on one shared data
 * folder, so reminders carry over only through what was written there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "CloudServicesTest.h"
#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/constants/GameConstants.h"
#include "services/notifications/NewLocalNotification.h"

namespace {

using namespace std::chrono_literals;
using SysTime = std::chrono::system_clock::time_point;

// 20 March 2024, 10:00 UTC; reminders 24 and 72 hours later fall on 21 and 23 March at the same
// hour.
const SysTime kFirstStart = std::chrono::sys_days{std::chrono::year{2024} / 3 / 20} + 10h;

// A reminder as the platform keeps it across runs: its channel and its fire time in whole seconds.
struct Reminder {
    // Rounding down drops the fraction of a second that frames may add: 10:00:00.033 compares
    // equal to 10:00:00.
    Reminder(std::string channelId, SysTime time)
        : channel(std::move(channelId)), fireTime(std::chrono::floor<std::chrono::seconds>(time)) {}
    std::string channel;
    std::chrono::sys_seconds fireTime;
    // Orders by channel first and time second, so expected lists are written with all of
    // channel_id_1 before channel_id_3, even where a later channel_id_1 entry follows an earlier
    // time.
    bool operator<(const Reminder& other) const {
        return std::tie(channel, fireTime) < std::tie(other.channel, other.fireTime);
    }
    bool operator==(const Reminder&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of Reminder.
void PrintTo(const Reminder& reminder, std::ostream* out) {
    *out << reminder.channel << " @" << reminder.fireTime.time_since_epoch().count();
}

// The reminders still pending, as the platform holds them, in a stable order.
std::vector<Reminder> Pending(const platform::LocalNotifications& notifications) {
    std::vector<Reminder> pending;
    for (const auto& entry : notifications.List()) {
        // The list can also hold entries that are no longer waiting, so the status decides and not
        // mere presence.
        if (notifications.Status(entry.id) == platform::NotificationStatus::Scheduled)
            pending.emplace_back(entry.channelId, entry.notification.fireTime);
    }
    std::sort(pending.begin(), pending.end());
    return pending;
}

class NewLocalNotificationTest : public servicestest::CloudServicesTest {
public:
    // One start of the app on the data folder at that time: its own world, as a real start has.
    std::vector<Reminder> StartAppAt(SysTime now) {
        // This world ends with the function while dataDir belongs to the fixture and stays, which
        // is what lets the next call find the reminders of this one.
        engine::World start;
        // Clock and folders are set before the component exists, since it works out fire times and
        // reads earlier reminders as it starts.
        start.GetClock().SetSimulatedStart(now);
        start.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        start.Service<platform::Platform>().Configure(settings);
        engine::GameObject::Create("Notifications")->AddComponent<NewLocalNotification>();
        start.StepFrames(2);
        // The result is built from copies while the world is still alive, so it can be used after
        // the world is gone.
        return Pending(start.Service<platform::Platform>().Get<platform::LocalNotifications>());
    }
};

TEST_F(NewLocalNotificationTest, EachStartRegistersBothChannelsAndSchedulesTheTwoReminders) {
    world.GetClock().SetSimulatedStart(kFirstStart);
    engine::GameObject::Create("Notifications")->AddComponent<NewLocalNotification>();
    Step(2);
    auto& notifications = Get<platform::LocalNotifications>();

    // Both the number and the order of the registrations are checked, as the calls are read by
    // position.
    const auto channels = notifications.Calls().CallsTo("RegisterChannel");
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].args, (nlohmann::json{{"id", "channel_id_1"},
                                                {"name", "Notification Channel"},
                                                {"description", "Reminder Notification"},
                                                {"importance", 3}}));
    EXPECT_EQ(channels[1].args, (nlohmann::json{{"id", "channel_id_3"},
                                                {"name", "Notification Channel3"},
                                                {"description", "Reminder Notification"},
                                                {"importance", 3}}));

    EXPECT_EQ(Pending(notifications),
              (std::vector<Reminder>{{"channel_id_1", kFirstStart + 24h}, {"channel_id_3", kFirstStart + 72h}}));
    // The title is drawn at random, so it is only checked to be one of the known texts; the other
    // fields are the same for both reminders.
    for (const auto& entry : notifications.List()) {
        EXPECT_EQ(entry.notification.text, "MossyPip");
        EXPECT_EQ(entry.notification.largeIcon, "icon_3");
        EXPECT_EQ(entry.notification.smallIcon, "");
        const auto& titles = GameConstants::NOTIFICATIONTEXTS;
        EXPECT_NE(std::find(titles.begin(), titles.end(), entry.notification.title), titles.end())
            << entry.notification.title;
    }
}

TEST_F(NewLocalNotificationTest, TwoStartsAnHourApartLeaveFourReminders) {
    StartAppAt(kFirstStart);
    // The second start is at 11:00, so its own pair falls at 1 + 24 = 25 and 1 + 72 = 73 hours
    // after the first start. Neither reminder of the first start is due by then, so both stay
    // beside the new ones.
    const auto pending = StartAppAt(kFirstStart + 1h);
    EXPECT_EQ(pending, (std::vector<Reminder>{{"channel_id_1", kFirstStart + 24h},
                                              {"channel_id_1", kFirstStart + 25h},
                                              {"channel_id_3", kFirstStart + 72h},
                                              {"channel_id_3", kFirstStart + 73h}}));
}

TEST_F(NewLocalNotificationTest, AStartTakesAwayAShownReminderAndKeepsThoseStillPending) {
    StartAppAt(kFirstStart);
    // The 24 h reminder of the first start has been shown by now; its 72 h one is still ahead.
    const SysTime second = kFirstStart + 30h;
    // Counted from the first start, the new pair falls at 30 + 24 = 54 and 30 + 72 = 102 hours.
    // The old one at 24 hours is past and gone, while the one at 72 is still ahead, which leaves
    // three.
    const auto pending = StartAppAt(second);
    EXPECT_EQ(pending, (std::vector<Reminder>{{"channel_id_1", second + 24h},
                                              {"channel_id_3", kFirstStart + 72h},
                                              {"channel_id_3", second + 72h}}));
}

TEST_F(NewLocalNotificationTest, TitlesAreDrawnFromTheFourInvitingTexts) {
    // A fixed seed, set before the component draws its first title, makes the sequence the same in
    // every run.
    engine::Random::InitState(7);
    auto* component = engine::GameObject::Create("Notifications")->AddComponent<NewLocalNotification>();
    Step(2);
    // With the two from the start this gives 42 draws. If the four texts are equally likely, a
    // given one is missed with a chance of 0.75 to the power 42, about 6 in a million.
    for (int i = 0; i < 40; ++i) component->ScheduleNotification("channel_id_1", 24);
    std::set<std::string> titles;
    for (const auto& entry : Get<platform::LocalNotifications>().List()) titles.insert(entry.notification.title);
    const auto& texts = GameConstants::NOTIFICATIONTEXTS;
    // Comparing whole sets checks both directions: no text is left out and no other title appears.
    EXPECT_EQ(titles, (std::set<std::string>(texts.begin(), texts.end())));
}

}  // namespace
