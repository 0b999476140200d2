#pragma once

#include <memory>
#include <vector>

#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryMapper;
}
class WaterSprayAnimator;

// Builds the flower shop's stages: per shop its walls, counter and pots (each with its vase, flower,
// decoration, card and watering targets), the menu's inventory and the placed pictures, the panel of
// vase looks and the watering close-up every pot shares.
class FlowerShopStages {
public:
    struct CloseUp {
        engine::GameObject* root = nullptr;
        engine::Image* pot = nullptr;
        engine::Image* flower = nullptr;
        engine::Image* deco = nullptr;
        std::vector<engine::Ref<engine::Image>> cards;
        WaterSprayAnimator* spray = nullptr;
    };
    struct Shop {
        engine::GameObject* group = nullptr;
        std::vector<engine::Ref<engine::GameObject>> pots;
        // Every drop target of the shop, for the sub-menu.
        std::vector<engine::Ref<engine::GameObject>> targets;
    };

    static std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> MenuInventory();
    static std::shared_ptr<com::Merrowin::InventoryMapper::InventoryMapper> PlacedInventory(
        const FlowerShopTable::Layout& layout);
    // The close-up, hidden, on its own canvas above the menu.
    static CloseUp BuildCloseUp(engine::Transform* sceneRoot, const FlowerShopTable::Layout& layout);
    // The panel of vase looks, hidden, on `menuLayer`.
    static engine::GameObject* BuildVasePanel(engine::Transform* menuLayer, const FlowerShopTable::Layout& layout);
    static Shop Build(int shop, engine::Transform* parent, const FlowerShopTable::Layout& layout,
                      const CloseUp& closeUp, engine::GameObject* vasePanel);
};
