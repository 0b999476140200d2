#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class KDMenuController;

namespace com::Merrowin::Core {

// The drop of a clothes copy on the kid: closer than two units in x and in y to the nearest target of its
// category, a burst shows, the target wears the item's placed picture, the menu hears of the category (the
// boy's pants and the girl's handbag late), the kid pulls a face; too far, the kid shakes and the wrong
// sound plays.
class KDItemDragHandler : public Example::ItemDragHandler2 {
public:
    static constexpr const char* kFootwear = "Footwear";
    // A target's child of this name wears the same picture: the second shoe.
    static constexpr const char* kPair = "Pair";

    engine::Ref<KDMenuController> menuController;

    void OnPointerUp(engine::GameObject* carried) override;

    // The placed picture of an item: the first sub-item of that name in the category named like the copy's
    // category, in the chosen kid's placed inventory; none when either is missing.
    static engine::SpritePtr PlacedSprite(const std::string& category, const std::string& itemName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place(const std::string& category, const std::string& itemName, engine::GameObject& target);
    void ReportUse(const std::string& category);
};

}  // namespace com::Merrowin::Core
