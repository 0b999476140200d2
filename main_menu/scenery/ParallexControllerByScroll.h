#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Moves the menu's background layers with its scroll, each slower than the wheels: every frame, after the
// other updates, a layer's offset is (a * distance * 0.5, 0) with a = its speed * parallexSpeed * -0.5 and
// distance the content's travel since the first frame; a layer stands its offset to the left of where it
// started, as a texture shifted by that offset would look.
class ParallexControllerByScroll : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::ScrollRect> ScrollRect;
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    std::vector<float> SpeedForEachBgs;
    float parallexSpeed = 1.0f;

    engine::Ref<engine::RectTransform> ScrollContentTransform;
    engine::Vector3 ScrollContentStartPos;
    float distance = 0.0f;
    // Each layer's offset, and where it stood on the first frame.
    std::vector<engine::Vector2> Offsets;
    std::vector<engine::Vector2> StartPositions;

protected:
    void Start() override;
    void LateUpdate() override;
};
