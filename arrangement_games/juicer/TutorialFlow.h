#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One juice's guided making: the blender the hand points to and the ingredients in the order they go in.
struct TutorialFlow {
    int itemId = 0;
    engine::Ref<engine::Transform> selectionItem;
    std::vector<engine::Ref<engine::GameObject>> ingredients;
};
