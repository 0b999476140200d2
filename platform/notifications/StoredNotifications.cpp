/*
 * Keeps notifications in a map by id and rewrites a JSON file with the pending ones when the list
 * changes. The constructor loads that file once; afterwards queries read the map alone. Being
 * delivered is not stored as a state: IsDue compares the fire time with the world's clock at each
 * question, and Status, CancelAllDisplayed and Save all rely on it. Channels are not saved, so
 * RegisterChannel has to come before Schedule in each run.
 */
#include "StoredNotifications.h"

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonText.h"

namespace platform {
namespace {

using SysClock = std::chrono::system_clock;

// The cast cuts off the fraction of a second, so a reminder set for 10.7 s is written as 10.
long long ToUnixSeconds(SysClock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Empty for a time the clock's nanoseconds cannot hold (about the years 1678 to 2261).
std::optional<SysClock::time_point> FromUnixSeconds(long long seconds) {
    // Both limits are rounded inward, up for the earliest and down for the latest, so a whole
    // second that passes the check still fits once it is turned into the clock's finer ticks.
    constexpr auto earliest = std::chrono::ceil<std::chrono::seconds>(SysClock::time_point::min());
    constexpr auto latest = std::chrono::floor<std::chrono::seconds>(SysClock::time_point::max());
    if (seconds < earliest.time_since_epoch().count() || seconds > latest.time_since_epoch().count())
        return std::nullopt;
    return SysClock::time_point(std::chrono::seconds(seconds));
}

// One entry as the file holds it, flat where ScheduledNotification nests. The default id of 0 is
// one that Load skips.
struct StoredEntry {
    int id = 0;
    std::string channel, title, text, largeIcon, smallIcon;
    long long fireTime = 0;
    bool cancelled = false;

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("id", id);
        json.Read("channel", channel);
        json.Read("title", title);
        json.Read("text", text);
        json.Read("large_icon", largeIcon);
        json.Read("small_icon", smallIcon);
        json.Read("fire_time", fireTime);
        json.Read("cancelled", cancelled);
    }
};

}  // namespace

StoredNotifications::StoredNotifications(engine::World& world, const PlatformSettings& settings) : world_(world) {
    calls_.SetClock(&world.GetClock());
    // Without a data folder files_ stays empty and both Load and Save return at once, so the list
    // lives only as long as this object. This has to happen before Load.
    if (!settings.dataFolder.empty()) files_.emplace(settings.dataFolder);
    Load();
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    calls_.Record("RegisterChannel", {{"id", channel.id},
                                      {"name", channel.name},
                                      {"description", channel.description},
                                      {"importance", channel.importance}});
    // Registering an id again replaces the channel's details; entries refer to it by id and are
    // not touched.
    channels_[channel.id] = channel;
}

// The call is recorded before the channel check, so a refused one shows up too. A fire time
// already past is accepted: it gets an id and reads as Delivered at once, but Save leaves it out
// of the file.
int StoredNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    calls_.Record("Schedule", {{"channel", channelId},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"large_icon", notification.largeIcon},
                               {"fire_time", ToUnixSeconds(notification.fireTime)}});
    if (!channels_.contains(channelId)) {
        engine::Log::Error("[notifications] no channel \"" + channelId + "\" is registered; nothing scheduled");
        return -1;
    }
    // The counter moves on before Save writes it: after handing out 7 the file says 8, so a
    // restart does not give 7 to another reminder.
    const int id = nextId_++;
    entries_[id] = ScheduledNotification{id, channelId, notification, false};
    Save();
    return id;
}

// The fire time itself counts as due: a reminder for 12:00:00 is delivered at 12:00:00, not a tick
// later.
bool StoredNotifications::IsDue(const ScheduledNotification& entry) const {
    return entry.notification.fireTime <= world_.GetClock().UtcNow();
}

NotificationStatus StoredNotifications::Status(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return NotificationStatus::Unknown;
    // Checked before the clock, so a cancelled entry does not turn into Delivered when its fire
    // time passes.
    if (it->second.cancelled) return NotificationStatus::Cancelled;
    return IsDue(it->second) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void StoredNotifications::Cancel(int id) {
    calls_.Record("Cancel", {{"id", id}});
    auto it = entries_.find(id);
    // An unknown or already cancelled id changes nothing, so the file is not rewritten. A
    // delivered entry can still be cancelled.
    if (it == entries_.end() || it->second.cancelled) return;
    it->second.cancelled = true;
    Save();
}

void StoredNotifications::CancelAllDisplayed() {
    calls_.Record("CancelAllDisplayed");
    bool changed = false;
    for (auto& [id, entry] : entries_) {
        // Marks the entry and notes that a save is due in one step. The entry stays in the map,
        // which is how Status can still answer Cancelled for it.
        if (!entry.cancelled && IsDue(entry)) entry.cancelled = changed = true;
    }
    if (changed) Save();
}

// Returns copies in ascending id order, with delivered and cancelled entries among them; a caller
// that wants the pending ones has to filter.
std::vector<ScheduledNotification> StoredNotifications::List() const {
    std::vector<ScheduledNotification> list;
    for (const auto& [id, entry] : entries_) list.push_back(entry);
    return list;
}

void StoredNotifications::Load() {
    if (!files_ || !files_->Exists(kFileName)) return;
    const auto text = files_->ReadText(kFileName);
    // Text that cannot be read and text that does not parse both end up as an empty value, and so
    // take the same path as a damaged list.
    auto value = text ? engine::JsonText::Parse(*text, engine::JsonText::kDefaultMaxDepth, kFileName) : std::nullopt;
    if (!value || !value->is_object()) {
        // The first free name of .damaged, .damaged-2, ...: an earlier set-aside list is never replaced.
        std::string aside = std::string(kFileName) + ".damaged";
        for (int n = 2; files_->Exists(aside); ++n) aside = std::string(kFileName) + ".damaged-" + std::to_string(n);
        if (files_->Move(kFileName, aside))
            engine::Log::Error("[notifications] the stored list is damaged; it is set aside as " + aside +
                               " and a new one started");
        else
            engine::Log::Error(
                "[notifications] the stored list is damaged and cannot be set aside; a new one "
                "replaces it at the next change");
        // The map is still empty and nextId_ still 1 here, so numbering starts afresh.
        return;
    }
    const engine::JsonRecord json(*value);
    json.Read("next_id", nextId_);
    // Ids are positive, and the last int is never handed out, so counting on from it cannot overflow.
    constexpr int kNoId = std::numeric_limits<int>::max();
    // Zero, a negative number or the last int falls back to 1; the loop below then lifts the
    // counter above the ids it meets.
    if (nextId_ < 1 || nextId_ == kNoId) nextId_ = 1;
    if (const auto* list = json.Member("notifications"); list && list->is_array()) {
        // With next_id 5 and a stored id of 9 the counter ends at 10, and an entry dropped for its
        // fire time still counts towards it. If an id appears twice, the later entry with a usable
        // time replaces the earlier one.
        for (const auto& item : *list) {
            StoredEntry stored;
            if (!item.is_object()) continue;
            stored.ReadJson(engine::JsonRecord(item));
            if (stored.id <= 0 || stored.id == kNoId) continue;
            const auto fireTime = FromUnixSeconds(stored.fireTime);
            if (!fireTime)
                engine::Log::Error("[notifications] notification " + std::to_string(stored.id) +
                                   " fires at a time the clock cannot hold; it is dropped");
            else
                entries_[stored.id] = ScheduledNotification{
                    stored.id, stored.channel,
                    Notification{stored.title, stored.text, stored.largeIcon, stored.smallIcon, *fireTime},
                    stored.cancelled};
            // A list edited by hand must never hand out an id twice.
            if (stored.id >= nextId_) nextId_ = stored.id + 1;
        }
    }
}

// Writes the whole list anew. The filter shapes only what goes into the file; entries_ keeps the
// cancelled and past ones, so their status can still be asked for.
void StoredNotifications::Save() const {
    if (!files_) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, entry] : entries_) {
        if (entry.cancelled || IsDue(entry)) continue;
        list.push_back({{"id", id},
                        {"channel", entry.channelId},
                        {"title", entry.notification.title},
                        {"text", entry.notification.text},
                        {"large_icon", entry.notification.largeIcon},
                        {"small_icon", entry.notification.smallIcon},
                        {"fire_time", ToUnixSeconds(entry.notification.fireTime)},
                        {"cancelled", entry.cancelled}});
    }
    // The counter is stored beside the list because the ids of entries left out can no longer be
    // counted from it.
    const nlohmann::json document{{"next_id", nextId_}, {"notifications", std::move(list)}};
    // When the dump yields no text nothing is written, and the file keeps its earlier content.
    if (auto text = engine::JsonText::Dump(document, 1)) files_->WriteText(kFileName, *text);
}

}  // namespace platform
