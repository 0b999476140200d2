#pragma once

#include <chrono>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;  // "channel_id_1", "channel_id_3"
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string largeIcon;
    std::string smallIcon;
    std::chrono::system_clock::time_point fireTime;  // UTC
};

// The numbers of the first four are the platform's own; Cancelled is kept so a cancel is visible.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2, Cancelled = 3 };

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
    bool cancelled = false;
};

}  // namespace platform
