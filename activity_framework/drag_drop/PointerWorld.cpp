/*
 * Converts the current mouse position to a world point flattened to z = 0; without an input it
 * starts from a default vector, and without a camera it skips the conversion.
 */
#include "activity_framework/drag_drop/PointerWorld.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace com::Merrowin::Utils {

engine::Vector3 PointerWorld::Point() {
    const engine::Input* input = engine::Input::Current();
    const engine::Vector2 screen = input ? input->MousePosition() : engine::Vector2{};
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {screen.x, screen.y, 0.0f};
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

}  // namespace com::Merrowin::Utils
