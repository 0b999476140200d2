/*
 * Turns a screen tap into an animation trigger: the point is converted to world space, matched
 * against colliders on one layer, and the animator found there is triggered after a short delay.
 * Listening lasts only while the component is enabled.
 */
#include "media/interactive_rhymes/AnimatorInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "ui/back_key/HardwareInputManager.h"

void AnimatorInputController::OnEnable() { HardwareInputManager::OnClick.Add(this, &AnimatorInputController::OnClick); }

void AnimatorInputController::OnDisable() {
    HardwareInputManager::OnClick.Remove(this, &AnimatorInputController::OnClick);
}

void AnimatorInputController::OnClick(engine::Vector2 screenPosition) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const int mask = engine::LayerMask::GetMask({kLayerName});
    // A zero mask means the layer name isn't defined, so nothing could be matched.
    if (mask == 0) return;
    auto colliders = GetWorld().Service<engine::Physics2D>().OverlapPointAll({world.x, world.y}, mask);
    if (colliders.empty()) return;
    for (auto* collider : colliders)
        engine::Log::AppInfo("Colliders are these :- " + collider->GetGameObject()->Name());
    // Where several colliders overlap, only the last in the returned list reacts.
    engine::GameObject* hit = colliders.back()->GetGameObject();
    engine::Animator* found = hit->GetComponent<engine::Animator>();
    if (!found && hit->GetTransform()->Parent())
        found = hit->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::Animator>();
    // Stored even when null, so a tap on a collider without an animator doesn't trigger the
    // character of an earlier tap.
    anim = found;
    Invoke("SetAction", kTriggerDelay, [this] {
        if (anim) anim->SetTrigger(kTrigger);
    });
}
