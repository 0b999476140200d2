#include "services/notifications/NewLocalNotification.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/constants/GameConstants.h"
#include "platform/Platform.h"

namespace {

struct ReminderChannel {
    const char* id;
    const char* name;
    std::size_t delayEntry;  // which entry of remainderTime
};
constexpr ReminderChannel kChannels[] = {
    {"channel_id_1", "Notification Channel", 0},
    {"channel_id_3", "Notification Channel3", 2},
};

}  // namespace

void NewLocalNotification::Start() { CreateNotifications(); }

platform::LocalNotifications& NewLocalNotification::Notifications() {
    return GetWorld().Service<platform::Platform>().Get<platform::LocalNotifications>();
}

void NewLocalNotification::CreateNotifications() {
    Notifications().CancelAllDisplayed();
    for (const auto& channel : kChannels) CreateNotificationChannel(channel.id, channel.name);
    for (const auto& channel : kChannels) ScheduleNotification(channel.id, remainderTime[channel.delayEntry]);
}

void NewLocalNotification::CreateNotificationChannel(const std::string& channelId, const std::string& channelName) {
    Notifications().RegisterChannel({channelId, channelName, kChannelDescription, kDefaultImportance});
}

void NewLocalNotification::ScheduleNotification(const std::string& channelId, int hours) {
    const auto& titles = GameConstants::NOTIFICATIONTEXTS;
    platform::Notification notification;
    notification.title = titles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(titles.size())))];
    notification.text = kText;
    notification.largeIcon = kLargeIcon;
    notification.fireTime = GetWorld().GetClock().UtcNow() + std::chrono::hours(hours);

    auto& notifications = Notifications();
    const int id = notifications.Schedule(notification, channelId);
    if (id < 0) {
        engine::Log::Warning("[notifications] the reminder on " + channelId + " could not be scheduled");
        return;
    }
    // A reminder the platform holds as scheduled is sent once more in its place; nothing is retried beyond.
    if (notifications.Status(id) == platform::NotificationStatus::Scheduled) {
        notifications.Cancel(id);
        notifications.Schedule(notification, channelId);
    }
}
