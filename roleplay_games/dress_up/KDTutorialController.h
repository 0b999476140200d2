#pragma once

#include <string>
#include <vector>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The dress-up's drag demonstration: the hand glides from the clothes panel to the place of the next
// category not yet dressed, the boy's or the girl's list chosen the first time it is asked.
class KDTutorialController : public MenuTutorialController {
public:
    // Set when it is enabled.
    static inline engine::Ref<KDTutorialController> controller;

    // Set in the scene: one target per category, in menu order.
    std::vector<engine::Ref<engine::Transform>> Boy_TutorialPlacements;
    std::vector<engine::Ref<engine::Transform>> Girl_TutorialPlacements;
    // The hand's remaining targets, and the categories already taken off them.
    std::vector<engine::Ref<engine::Transform>> placementPositionsSet;
    std::vector<std::string> TotalMenuItemsString;
    bool FirstTime = false;

    void StartDragAnim() override;
    // A category's first use takes the first target off the list; a second use of it changes nothing.
    void ChangeTutorialPath(const std::string& category);
    void OnItemPlaced(const std::string& category) { ChangeTutorialPath(category); }

protected:
    void OnEnable() override;
};
