/*
 * Turns the constant tables into one list per edition and answers look-ups by name or index with a
 * linear search in which the first match wins.
 */
#include "main_menu/activity_selection/ActivityData.h"

#include <algorithm>
#include <span>

#include "main_menu/activity_selection/ActivitySelectionData.h"

namespace {

// Numbers the entries from 0 in table order, so the third row of a table gets index 2.
ActivityData FromTable(std::span<const ActivitySelectionData::Entry> table) {
    ActivityData data;
    int index = 0;
    for (const auto& entry : table) {
        data.activityDetails.push_back({index++, entry.scene, entry.caption, entry.emoji, entry.isNew, entry.card});
    }
    return data;
}

}  // namespace

const ActivityData& ActivityData::Merrowin() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const ActivityData data = FromTable(ActivitySelectionData::kMerrowin);
    return data;
}

const ActivityData& ActivityData::MossyPip() {
    static const ActivityData data = FromTable(ActivitySelectionData::kMossyPip);
    return data;
}

// The match is exact and case-sensitive: "Balloons" finds its scene, "balloons" gives nullopt.
std::optional<EScenes> ActivityData::GetScene(const std::string& name) const {
    auto found = std::find_if(activityDetails.begin(), activityDetails.end(),
                              [&](const ActivityDetails& e) { return e.activityNames == name; });
    if (found == activityDetails.end()) return std::nullopt;
    return found->activityEnumNames;
}

std::string ActivityData::GetImage(int index) const {
    auto found = std::find_if(activityDetails.begin(), activityDetails.end(),
                              [&](const ActivityDetails& e) { return e.index == index; });
    return found == activityDetails.end() ? std::string() : found->sprite;
}
