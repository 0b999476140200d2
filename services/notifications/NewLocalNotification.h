#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace platform {
class LocalNotifications;
}

// Schedules two reminders each time the app starts, 24 and 72 hours ahead, each with a random inviting
// title. Notifications already shown are taken away first; reminders of earlier starts still pending stay,
// so two starts leave four. Shows nothing inside the app.
class NewLocalNotification : public engine::Component {
public:
    static constexpr const char* kChannelDescription = "Reminder Notification";
    static constexpr int kDefaultImportance = 3;
    static constexpr const char* kText = "MossyPip";
    static constexpr const char* kLargeIcon = "icon_3";

    // Whole hours; the middle entry is not used.
    std::array<int, 3> remainderTime{24, 48, 72};

    void CreateNotifications();
    void CreateNotificationChannel(const std::string& channelId, const std::string& channelName);
    void ScheduleNotification(const std::string& channelId, int hours);

protected:
    void Start() override;

private:
    platform::LocalNotifications& Notifications();
};
