#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class CommonLockableController;
namespace engine {
class GameObject;
}

// The drop of a copy in the flower shop: near enough to the nearest target of its category, the target
// takes the item's placed picture, the tutorial and the menu hear of the category, a vase chimes, the
// target is told and a celebration bursts (not for the watering can or the walls); too far, the shop
// shakes and the copy goes.
class FlowerItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    engine::Ref<CommonLockableController> menuController;
    engine::Ref<engine::GameObject> ParticleEffectSmoke;

    void OnPointerUp(engine::GameObject* carried) override;

    // The placed picture of an item: the last sub-item of that name in the chosen shop's placed inventory.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);
    // Whether a drop of this item celebrates with an effect.
    static bool Celebrates(const std::string& itemName, const std::string& category);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Place(const std::string& category, const std::string& itemName, engine::GameObject& target);
    static void Celebrate(const engine::GameObject& target);
};
