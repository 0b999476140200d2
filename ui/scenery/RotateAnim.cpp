/*
 * Scales the turn by the frame time, so the rate does not depend on the frame rate.
 */
#include "ui/scenery/RotateAnim.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void RotateAnim::Update() { GetTransform()->RotateZ(speed * static_cast<float>(GetWorld().GetClock().DeltaTime())); }
