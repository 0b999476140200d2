#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Places the page hub in the Merrowin menu: the hub over the whole screen, closed while the wheel is the
// menu, and a button that opens it at its main page. A menu loaded while the hub is open (coming back from
// one of its games) opens the hub again, and its menu manager puts the main page on the stack.
class CategoryHubEntry {
public:
    static constexpr const char* kButtonName = "HubButton";

    // `screen` takes the hub, `row` the button at `anchor` + `position`. Answers the hub, or nullptr with
    // a log line when its template is missing (the wheel then stays the whole menu).
    static engine::GameObject* Place(engine::Transform* screen, engine::Transform* row, engine::Vector2 anchor,
                                     engine::Vector2 position);
};
