#include "ui/scenery/UIRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void UIRotation::Start() { mTransform = GetTransform(); }

void UIRotation::Update() {
    engine::Transform* t = mTransform.Get();
    if (!t) return;
    // A root has no switch above it and always turns.
    if (engine::Transform* parent = t->Parent(); parent && !parent->GetGameObject()->ActiveSelf()) return;
    t->SetLocalEulerAngles(t->LocalEulerAngles() + Direction * Speed);
}
