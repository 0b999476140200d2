#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main_menu/activity_selection/ActivityDetails.h"

// The activities one edition's selection screen lists, in tile order.
class ActivityData {
public:
    std::vector<ActivityDetails> activityDetails;

    // The two editions' lists, from ActivitySelectionData.
    static const ActivityData& Merrowin();
    static const ActivityData& MossyPip();

    int GetDataLength() const { return static_cast<int>(activityDetails.size()); }
    // The scene of the first entry with that name.
    std::optional<EScenes> GetScene(const std::string& name) const;
    // The picture of the first entry whose `index` is `index`; empty when none is.
    std::string GetImage(int index) const;
};
