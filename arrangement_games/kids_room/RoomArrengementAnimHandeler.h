#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Once its drop target is filled (its image at full opacity) the finishing touch shows (a table's legs, a
// lamp's cord) and the empty outline goes.
class RoomArrengementAnimHandeler : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> enableItem;
    engine::Ref<engine::GameObject> disableItem;
    engine::Ref<engine::Image> image;

protected:
    void Update() override;
};
