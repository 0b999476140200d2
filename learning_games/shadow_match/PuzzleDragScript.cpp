/*
 * Turns pointer events into a drag on the canvas plane and decides at the end whether the picture
 * was taken. The parent is the signal: OnBeginDrag remembers it, an accepting drop changes it, and
 * OnEndDrag sends the picture home only if it is unchanged.
 */
#include "learning_games/shadow_match/PuzzleDragScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void PuzzleDragScript::Awake() {
    Invoke("RecordHome", kHomeAfterSeconds, [this] { startPosition = GetTransform()->Position(); });
}

engine::Canvas* PuzzleDragScript::GetCanvas() {
    // A failed search leaves canvas_ empty, so the next call searches again.
    if (canvas_) return canvas_.Get();
    engine::Transform* root = GetTransform();
    while (root->Parent()) root = root->Parent();
    engine::Canvas* found = root->GetGameObject()->GetComponent<engine::Canvas>();
    if (!found) found = root->GetGameObject()->GetComponentInChildren<engine::Canvas>(true);
    canvas_ = found;
    return found;
}

engine::Vector3 PuzzleDragScript::PointerOnCanvas(engine::Vector2 screen) {
    engine::Canvas* canvas = GetCanvas();
    const engine::RectTransform* plane = canvas ? engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    // Without a canvas the picture's own position stands in. The offset then becomes zero and
    // OnDrag leaves the picture where it is.
    if (!plane) return GetTransform()->Position();
    const engine::Vector2 local = engine::RectTransform::ScreenPointToLocalPoint(*plane, screen, canvas->EventCamera());
    return plane->TransformPoint({local.x, local.y, 0});
}

void PuzzleDragScript::LetHitsThrough(bool through) {
    if (auto* group = GetGameObject()->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(!through);
}

void PuzzleDragScript::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!canDrag) return;
    dragging_ = true;
    OnBeginDragging.Invoke(GetGameObject());
    startParent = GetTransform()->Parent();
    LetHitsThrough(true);
    // Keeps the grabbed point under the finger: picture at x 100, pointer at 130 gives -30, so a
    // pointer at 200 puts the picture at 170.
    offset = GetTransform()->Position() - PointerOnCanvas(eventData.position);
    GetTransform()->SetAsLastSibling();
}

void PuzzleDragScript::OnDrag(engine::PointerEventData& eventData) {
    if (!canDrag || !dragging_) return;
    GetTransform()->SetPosition(PointerOnCanvas(eventData.position) + offset);
}

void PuzzleDragScript::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    // Doesn't test canDrag, so a drag already under way still finishes if dragging is switched off
    // meanwhile.
    if (!dragging_) return;
    dragging_ = false;
    // A taken picture keeps its drag scale and lets hits through until the next round resets both.
    if (GetTransform()->Parent() != startParent.Get()) return;
    engine::TransformTweens::Move(GetTransform(), startPosition, kReturnSeconds);
    LetHitsThrough(false);
    GetTransform()->SetLocalScale({1, 1, 1});
    OnDropFailure.Invoke();
}

void PuzzleDragScript::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!canDrag || dragging_) return;
    engine::TransformTweens::PunchScale(GetTransform(), {0.15f, 0.15f, 0}, 0.3, 4);
    OnTapped.Invoke();
}
