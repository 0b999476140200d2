/*
 * Start caches the transform; FixedUpdate turns it and skips the step when the reference is empty.
 */
#include "ui/scenery/RotationScript.h"

#include "engine/core/Transform.h"

void RotationScript::Start() { myTransform = GetTransform(); }

void RotationScript::FixedUpdate() {
    if (!rotate) return;
    if (engine::Transform* t = myTransform.Get()) t->RotateZ(speed);
}
