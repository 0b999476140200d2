/*
 * Update runs the hint as a small state machine over FirstClick and SecondClick. With no item held
 * it schedules StartAnim, which picks an item, starts its pulse and sets FirstClick; a press after
 * that calls StopAnimation, and both flags end up false so the next release schedules again. The
 * row's layout group is switched along with the pulse, depending on the scene.
 */
#include "ui/hints/BottomMenuItemAnimation.h"

#include <algorithm>

#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"

using com::Merrowin::Events::MerrowinDrag;

bool BottomMenuItemAnimation::IsFirstChildScene() {
    const engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return false;
    const std::string_view scene = scenes->ActiveSceneName();
    return std::find(kFirstChildScenes.begin(), kFirstChildScenes.end(), scene) != kFirstChildScenes.end();
}

void BottomMenuItemAnimation::Start() {
    // The field starts out true, but no pulse has run yet; left so, the first press would stop a
    // hint that never started.
    FirstClick = false;
    instance = this;
    Invoke("RandomizationOfChild", kRandomizationDelay, [this] { RandomizationOfChild(); });
}

void BottomMenuItemAnimation::Update() {
    // Before any item has started there is no finger on one.
    const MerrowinDrag* drag = MerrowinDrag::sp.Get();
    const bool held = drag && drag->Clicked;
    const engine::GameObject* row = ContentParentObj.Get();
    const int children = row ? row->GetTransform()->ChildCount() : 0;
    if (!held && !SecondClick && children >= 1) {
        Invoke("StartAnim", kStartDelay, [this] { StartAnim(); });
        // Set at once rather than when the pulse starts, otherwise each frame of the 1.5 s wait
        // would schedule another StartAnim.
        SecondClick = true;
    }
    if (held && FirstClick) {
        // Drops a DelayForAnim that is still pending; run after the stop, it would switch the
        // layout off again in the scenes of kFirstChildScenes.
        CancelInvoke();
        StopAnimation();
        FirstClick = false;
    }
}

void BottomMenuItemAnimation::RandomizationOfChild() {
    const engine::GameObject* row = ContentParentObj.Get();
    if (!row) return;
    const auto& children = row->GetTransform()->Children();
    // In these scenes the first child is taken whether or not it can be dragged.
    if (IsFirstChildScene()) {
        if (!children.empty()) randomObject = children.front()->GetGameObject();
        return;
    }
    for (engine::Transform* child : children) {
        const MerrowinDrag* drag = child->GetGameObject()->GetComponent<MerrowinDrag>();
        if (drag && drag->Enabled()) {
            randomObject = child->GetGameObject();
            return;
        }
    }
}

void BottomMenuItemAnimation::StartAnim() {
    // The choice is made anew for each hint, since the items that can still be dragged may have
    // changed since the last one.
    RandomizationOfChild();
    Invoke("DelayForAnim", kLayoutDelay, [this] { DelayForAnim(); });
    if (engine::GameObject* target = randomObject.Get()) {
        id = pulse_.Start(target->GetTransform(), StarAnimPos, EndAnimPos, Speed);
    }
    FirstClick = true;
}

// Turns the layout off in the first-child scenes and on in the others, 0.2 s after the pulse
// starts.
void BottomMenuItemAnimation::DelayForAnim() { SetHorizontalLayout(!IsFirstChildScene()); }

void BottomMenuItemAnimation::StopAnimation() {
    if (engine::GameObject* target = randomObject.Get()) {
        pulse_.Stop(id, target->GetTransform(), ResetPos);
        SetHorizontalLayout(true);
    }
    // Cleared even without a target, so that Update can schedule the next hint.
    SecondClick = false;
}

void BottomMenuItemAnimation::SetHorizontalLayout(bool enabled) {
    if (engine::GameObject* row = ContentParentObj.Get()) {
        if (auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>()) layout->SetEnabled(enabled);
    }
}
