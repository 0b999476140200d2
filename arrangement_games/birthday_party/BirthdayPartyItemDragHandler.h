#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::Core {
class LockableMenuController;
}

// The drop of a party item's copy: near enough to the nearest target of its category, the target takes the
// item's placed picture, the menu and the hints hear of the category, the target is told and the item plays
// its scene animation; every hit bursts an effect and cheers, and the first cake starts the birthday song.
// Too far, the party shakes and the try-again voice plays.
class BirthdayPartyItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    engine::Ref<com::Merrowin::Core::LockableMenuController> menuController;
    // Set in the scene; not read.
    engine::Ref<engine::GameObject> ParticleEffect2;

    void OnPointerUp(engine::GameObject* carried) override;

    // The placed picture of an item: the last sub-item of that name in the chosen party's placed inventory.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);
    // The item's scene animation in a party (the object is looked up among the party's active objects).
    static void PlayAnimations(const std::string& itemName, int party);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hit(const std::string& category, engine::GameObject& copy, engine::GameObject& target);
    static void Burst(const std::string& category, engine::GameObject& target);
};
