#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class KidsSaloonMenuController;
class KidsSaloonSubMenuController;

// Builds the salon's two menus: the cleaning tool strip and the guided styling menu with its item panel.
class KidsSaloonMenus {
public:
    static constexpr int kSortingOrder = 60;

    static KidsSaloonSubMenuController* BuildToolStrip(
        engine::Transform* parent, const KidsSaloonTable::Layout& layout,
        const std::vector<std::vector<engine::Ref<engine::GameObject>>>& targets);
    static KidsSaloonMenuController* BuildStyling(engine::Transform* parent, const KidsSaloonTable::Layout& layout);
};
