/*
 * Runs the hint pulse on one item of the sub-menu content. StartAnim picks the item, switches the
 * vertical layout off and starts the pulse; StopAnimation undoes this with the stored id and item.
 * FirstClick links the two: it lets one pulse start and blocks further starts until a stop.
 */
#include "ui/hints/SubmenuItemAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
constexpr const char* kAnimCalledLog = "ANimCAlled";
}  // namespace

void SubmenuItemAnimation::Start() {
    FirstClick = true;
    instance = this;
}

void SubmenuItemAnimation::RandomizationOfChild() {
    engine::GameObject* content = ContentParentObj.Get();
    const engine::Transform* parent = content ? content->GetTransform() : nullptr;
    const int count = parent ? parent->ChildCount() : 0;
    int index = 0;
    if (count >= 4) {
        // The upper bound is left out, so this gives 0 or 1.
        index = engine::Random::Range(0, 2);
    } else if (count == 3) {
        index = parent->GetChild(2)->GetGameObject()->ActiveSelf() ? engine::Random::Range(0, 3) : 0;
    } else if (count > 0) {
        index = engine::Random::Range(0, count);
    } else {
        randomObject = nullptr;
        return;
    }
    randomObject = parent->GetChild(index)->GetGameObject();
}

void SubmenuItemAnimation::StartAnim() {
    if (!FirstClick) return;
    RandomizationOfChild();
    engine::GameObject* target = randomObject.Get();
    if (!target) return;
    SetVerticalLayout(false);
    engine::Log::AppError(kAnimCalledLog);
    id = pulse_.Start(target->GetTransform(), StarAnimPos, EndAnimPos, Speed);
    // Cleared only once a pulse has started, so a call that found no item can be repeated.
    FirstClick = false;
}

void SubmenuItemAnimation::StopAnimation() {
    if (engine::GameObject* target = randomObject.Get()) {
        CancelInvoke();
        pulse_.Stop(id, target->GetTransform(), ResetPos);
        SetVerticalLayout(true);
    }
    FirstClick = true;
}

void SubmenuItemAnimation::ScrollButtonPressed() {
    StopAnimation();
    // StopAnimation restores the layout only while the item still exists; this call restores it
    // even without one.
    SetVerticalLayout(true);
}

void SubmenuItemAnimation::SetVerticalLayout(bool enabled) {
    if (engine::GameObject* content = ContentParentObj.Get()) {
        if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(enabled);
    }
}
