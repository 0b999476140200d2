#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/catalogues/ActivityCollection.h"

namespace engine {
class GameObject;
}
class ActivitySelectionPanel;

// Feeds a gallery screen's list from its catalogue each time it is enabled. The pictures are asked of the
// file cache first; the list is built whether they came or not.
class ActivityManager : public engine::Component {
public:
    engine::Ref<ActivitySelectionPanel> activitySelectionPanel;
    std::vector<GameData::ActivityGroup> activityGroups;
    engine::Ref<engine::GameObject> content;
    GameData::ActivityCollection activitiesCollection;

protected:
    void OnEnable() override;

private:
    void Populate();
};
