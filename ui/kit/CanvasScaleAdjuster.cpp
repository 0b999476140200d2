/*
 * Sets the canvas distance once on waking, if there is a canvas, and hears orientation changes
 * only while enabled. OnDisable must remove the same pair that OnEnable added.
 */
#include "ui/kit/CanvasScaleAdjuster.h"

#include "ui/kit/OrientationShifter.h"

namespace Kestrelwood::Common {

void CanvasScaleAdjuster::Awake() {
    if (engine::Canvas* canvas = _canvas()) canvas->SetPlaneDistance(10);
}

void CanvasScaleAdjuster::OnEnable() {
    OrientationShifter::orientationChangeEvent.Add(this, &CanvasScaleAdjuster::OnOrientationChange);
}

void CanvasScaleAdjuster::OnDisable() {
    OrientationShifter::orientationChangeEvent.Remove(this, &CanvasScaleAdjuster::OnOrientationChange);
}

void CanvasScaleAdjuster::OnOrientationChange(bool) { SetCanvasScale(); }

}  // namespace Kestrelwood::Common
