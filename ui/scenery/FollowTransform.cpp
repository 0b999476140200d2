/*
 * Copies the target's position each frame; without a target the object stays put.
 */
#include "ui/scenery/FollowTransform.h"

#include "engine/core/Transform.h"

void FollowTransform::Update() {
    if (engine::Transform* target = followObject.Get()) GetTransform()->SetPosition(target->Position());
}
