#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::Core {
class LockableMenuController;
}
namespace engine {
class GameObject;
}

// The drop of an ingredient copy on the cook's dish: near enough to the nearest layer of its category, the
// layer takes the ingredient's placed picture, the menu hears of the category and the dish plays the
// ingredient's clip; every hit bursts and cheers, a miss shakes the dish. The copy goes either way.
class PBPItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    engine::Ref<com::Merrowin::Core::LockableMenuController> menuController;

    void OnPointerUp(engine::GameObject* carried) override;

    // The placed picture of an ingredient: the first sub-item of that name in the dish's placed inventory.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);
    // Plays the ingredient's clip on the shown dish; a dish without that clip's component plays nothing.
    static void PlayAnimations(const std::string& itemName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(const std::string& category, const std::string& itemName, engine::GameObject& target);
    static void Burst(engine::GameObject& target);
};
