#pragma once

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class KidsSaloonMenuController;

// The drag of a styling item: dropped close to the kid's target for its category it shows there, the kid
// pulls a face and the guided menu moves on (a nail a moment later); anywhere else the kid shakes.
class KidsSaloonItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    engine::Ref<KidsSaloonMenuController> menuController;

    void OnPointerUp(engine::GameObject* copy) override;
    // What the item shows where it lands, by its name; nullptr when the scene gives it nothing.
    static engine::SpritePtr PlacedSprite(const std::string& itemName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Miss(const char* log);
    void Report(const std::string& category);
};
