#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::Core {
class LockableMenuController;
}

// The drop of a sauce, topping or fruit copy on the treat: near enough to the nearest spot of its
// category, the spot takes the item's picture, the menu hears of the category, the treat plays the
// item's clip and a poof plays; too far, the treat shakes and the copy goes. A copy no sub-item takes
// goes back to its button.
class IcecreamItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    static constexpr double kHomeSeconds = 0.3;

    engine::Ref<com::Merrowin::Core::LockableMenuController> menuController;

    void OnPointerUp(engine::GameObject* carried) override;
    // The clip of the item on the shown treat; nothing when the treat has no clip for it.
    static void CheckForAnimation(const std::string& itemName);

    // The placed picture of an item: the last sub-item of that name in the controller's placed inventory.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(const std::string& category, engine::GameObject& copy, engine::GameObject& target,
               engine::SpritePtr sprite);
    void SendHome(engine::GameObject& copy);
    static void PlayEffect(const std::string& category, const engine::GameObject& target);
};
