/*
 * Keeps a reference to its own rectangle from waking on, and hears orientation changes only
 * between OnEnable and OnDisable. Both must name the same handler, or it would stay registered.
 */
#include "ui/kit/SafeAreaResizer.h"

#include "ui/kit/OrientationShifter.h"

namespace Kestrelwood::Common {

void SafeAreaResizer::Awake() { _rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

void SafeAreaResizer::OnEnable() {
    OrientationShifter::orientationChangeEvent.Add(this, &SafeAreaResizer::OnOrientationChange);
}

void SafeAreaResizer::OnDisable() {
    OrientationShifter::orientationChangeEvent.Remove(this, &SafeAreaResizer::OnOrientationChange);
}

void SafeAreaResizer::OnOrientationChange(bool) { SetSafeArea(); }

}  // namespace Kestrelwood::Common
