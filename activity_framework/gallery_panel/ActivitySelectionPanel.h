#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/catalogues/ActivityData.h"
#include "foundation/catalogues/ActivityGroup.h"

namespace engine {
class GameObject;
}
class UIScrollable;

// A gallery screen's list: one item per activity group, in a scrolling list; its back button returns to
// the main menu. The items get no data of their own.
class ActivitySelectionPanel : public engine::Component {
public:
    static constexpr double kPopulateDelay = 0.3;

    std::vector<GameData::ActivityGroup> _currentActivityGroups;
    std::vector<GameData::ActivityData> _allActivityData;
    // Set in the scene.
    engine::Ref<UIScrollable> GalleryScrollable;
    engine::Ref<engine::GameObject> itemTemplate;

    // After 0.3 s, lists the groups; an empty list keeps what is listed.
    engine::Routine PopulateActivities(std::vector<GameData::ActivityGroup> groups);
    void PressBack();
};
