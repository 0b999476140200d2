#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::Core {
class LockableMenuController;
}

namespace com::Merrowin::KidsRoom {

// The drop of a furniture copy in the kids room: near enough to the nearest target of its category, the
// target takes the item's placed picture, the menu hears of the category (the room's first one late, so
// its hint can finish), the target is told and the furniture plays its animation; too far, the room shakes.
class KidsRoomItemDragHandler : public Core::Example::ItemDragHandler2 {
public:
    engine::Ref<Core::LockableMenuController> menuController;

    void OnPointerUp(engine::GameObject* carried) override;
    void PlayAnimations(const std::string& itemName);

    // The placed picture of an item: the last sub-item of that name in the chosen room's placed inventory.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);
    // The seconds before a used category reaches the menu in the open room.
    static double ReportDelay(const std::string& category, int room);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(const std::string& category, const std::string& itemName, engine::GameObject& target);
    void ReportUse(const std::string& category);
};

}  // namespace com::Merrowin::KidsRoom
