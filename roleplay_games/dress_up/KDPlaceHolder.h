#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A clothing target on a kid that shows one of its own choices: placing an item hides every choice and shows
// the one named like the item.
class KDPlaceHolder : public engine::Component {
public:
    // Set in the scene: the choices shown on this target, one child each.
    std::vector<engine::Ref<engine::GameObject>> subItemList;

    void OnItemPlaced(const std::string& itemName);
};
