/*
 * Accepts a drop by reparenting the picture, which PuzzleDragScript::OnEndDrag reads as success. A
 * refusal changes nothing, so that method sends the picture home.
 */
#include "learning_games/shadow_match/PuzzleDropScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

void PuzzleDropScript::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* picture = eventData.pointerDrag.Get();
    engine::GameObject* silhouette = GetGameObject();
    if (!picture || picture == silhouette || picture->Name() != silhouette->Name()) return;
    silhouette->SetActive(false);
    engine::Transform* at = picture->GetTransform();
    at->SetParent(silhouette->GetTransform(), true);
    const engine::Vector3 centre = silhouette->GetTransform()->Position();
    at->SetPosition(centre);
    engine::TransformTweens::Move(at, centre, kSettleSeconds);
    if (auto* group = picture->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(false);
    // The controller's handler deactivates the silhouette too, so the handler has to run before it
    // is shown again.
    OnDropSuccess.Invoke(picture);
    // Shown again with the picture inside, for the fly-off.
    silhouette->SetActive(true);
}
