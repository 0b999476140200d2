#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

// Moves a panel sideways with a scroll view's position (a parallax layer behind a menu).
class MovePanelByScroll : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> panel;
    float movementSpeed = 2.0f;

    void OnScrollChanged(engine::Vector2 normalizedPosition);

protected:
    void Start() override;
};
