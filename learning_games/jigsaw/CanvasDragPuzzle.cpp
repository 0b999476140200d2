#include "learning_games/jigsaw/CanvasDragPuzzle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void CanvasDragPuzzle::Start() {
    const engine::Vector3 at = GetTransform()->Position();
    defaultPos = {at.x, at.y};
}

void CanvasDragPuzzle::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (hasReached) return;
    isGrabbed = true;
    // A little bounce on every touch, a tap included.
    engine::TransformTweens::PunchScale(GetTransform(), {0.08f, 0.08f, 0}, 0.25, 4);
}

void CanvasDragPuzzle::Update() {
    if (!isGrabbed) return;
    const engine::Transform* slot = targetTransform.Get();
    if (slot) {
        const engine::Vector3 a = GetTransform()->Position();
        const engine::Vector3 b = slot->Position();
        if (std::hypot(a.x - b.x, a.y - b.y) < range) {
            GetTransform()->SetPosition(b);
            isGrabbed = false;
            engine::TransformTweens::Move(GetTransform(), b, kSettleSeconds);
            hasReached = true;
            SetEnabled(false);
            OnDropSuccess.Invoke(GetGameObject());
            return;
        }
    }
    FollowPointer();
}

void CanvasDragPuzzle::FollowPointer() {
    const engine::Input* input = engine::Input::Current();
    engine::Canvas* canvas = parentCanvas.Get();
    if (!input || !canvas) return;
    const engine::RectTransform* plane = engine::RectTransform::Of(canvas->GetGameObject());
    if (!plane) return;
    const engine::Vector2 local =
        engine::RectTransform::ScreenPointToLocalPoint(*plane, input->MousePosition(), canvas->EventCamera());
    GetTransform()->SetPosition(plane->TransformPoint({local.x, local.y, 0}));
}

void CanvasDragPuzzle::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!isGrabbed) return;
    isGrabbed = false;
    GetTransform()->SetPosition({defaultPos.x, defaultPos.y, 0});
    if (rectTransform) {
        // The anchored z back to 0, so the piece lies in the canvas plane again.
        const engine::Vector3 local = GetTransform()->LocalPosition();
        GetTransform()->SetLocalPosition({local.x, local.y, 0});
    }
    if (!hasReached) OnDropFailed.Invoke();
}
