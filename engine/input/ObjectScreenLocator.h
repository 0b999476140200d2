#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;
class World;

// Where an object is on the screen (pixels from the bottom-left), for taps on objects by name. Locators
// added by other modules are asked first, newest first; then a UI element's rect (through its canvas's
// camera, or as screen pixels on an overlay canvas), then the object's sprite renderer, its 2D collider,
// or its position alone, each through the main camera.
class ObjectScreenLocator {
public:
    using Locator = std::function<std::optional<Rect>(const GameObject&)>;
    using HookId = std::uint64_t;

    explicit ObjectScreenLocator(World& /*world*/) {}

    HookId AddLocator(Locator locator);
    void RemoveLocator(HookId id);

    std::optional<Rect> ScreenRect(const GameObject& object) const;

private:
    std::vector<std::pair<HookId, Locator>> locators_;
    HookId nextId_ = 1;
};

}  // namespace engine
