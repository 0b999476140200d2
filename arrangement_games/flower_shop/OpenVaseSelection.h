#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A placed vase: a double tap (the second tap within a second of the first) opens the panel of vase
// looks, and the look tapped there becomes this vase's.
class OpenVaseSelection : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> img;
    // Taps in the current window.
    int count = 0;

    void OpenPanel();
    void ChangeImage(const engine::SpritePtr& sprite);

private:
    engine::Routine Counter();
    engine::Coroutine counter_;
};
