#pragma once

#include <map>
#include <optional>

#include "LocalNotifications.h"
#include "platform/PlatformSettings.h"
#include "engine/core/WorldHookId.h"
#include "engine/files/FileStore.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

// The desktop's notifications: a list kept in <data>/platform/notifications.json (written atomically on
// every change), so ids stay unique and reminders survive restarts. Only pending reminders are written:
// cancelled and past ones answer their status for the rest of the run and are gone after a restart, so
// the file does not grow with every start. Nothing pops up on the desktop; the
// status is what a caller sees. A damaged list is set aside with one log line and a new one started.
// Channels live for the run, as the platform keeps them only while the app registers them each start.
class StoredNotifications : public LocalNotifications {
public:
    static constexpr const char* kFileName = "platform/notifications.json";

    StoredNotifications(engine::World& world, const PlatformSettings& settings);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;
    std::vector<ScheduledNotification> List() const override;

private:
    bool IsDue(const ScheduledNotification& entry) const;
    void Load();
    void Save() const;

    engine::World& world_;
    std::optional<engine::FileStore> files_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, ScheduledNotification> entries_;
    int nextId_ = 1;
};

}  // namespace platform
