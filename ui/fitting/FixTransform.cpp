/*
 * Records the world pose in Awake and writes it back in LateUpdate, so a lock switched on later
 * still restores the pose from creation.
 */
#include "ui/fitting/FixTransform.h"

#include "engine/core/Transform.h"

void FixTransform::Awake() {
    _worldRotation = GetTransform()->EulerAngles();
    _worldLocation = GetTransform()->Position();
}

void FixTransform::LateUpdate() {
    if (LockLocation) GetTransform()->SetPosition(_worldLocation);
    if (LockRotation) GetTransform()->SetEulerAngles(_worldRotation);
}
