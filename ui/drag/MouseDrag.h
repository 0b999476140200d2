#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IMouseHandler.h"

namespace engine {
class Transform;
}

// Tells a tap from a drag on an object with a collider: the pointer's offset from the press point is
// summed every drag frame; past 10 pixels (squared 100) a swap is no longer possible, past about 32
// (squared 1000) the pointer counts as dragged. Presses left of and below `swapArea`'s corner are not
// counted. The swap comes back 0.1 s after the release.
class MouseDrag : public engine::Component, public engine::IMouseHandler {
public:
    static constexpr float kSwapLimit = 100.0f;
    static constexpr float kDraggedLimit = 1000.0f;
    static constexpr double kResetSwapDelay = 0.1;

    engine::Vector3 mouseDrag{};
    engine::Vector3 startPos{};  // zero: no press recorded
    engine::Ref<engine::Transform> swapArea;
    bool swapPossible = true;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnPause();
    void ResetSwap();
    bool IsMouseDragged() const;

private:
    bool InSwapArea(engine::Vector3 pointer) const;
};
