#pragma once

#include <string>
#include <vector>

#include "NotificationTypes.h"
#include "platform/support/RecordedService.h"

namespace platform {

// Reminders the device shows at a fire time. The status follows the engine's clock ("now"): scheduled
// while the fire time is ahead, delivered once it has passed.
class LocalNotifications : public RecordedService {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The new notification's id (unique across runs), or -1 for a channel never registered.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void Cancel(int id) = 0;
    // Takes away the notifications already shown; those still pending stay.
    virtual void CancelAllDisplayed() = 0;
    virtual std::vector<ScheduledNotification> List() const = 0;
};

}  // namespace platform
