/*
 * Resizes a list of rectangles to their recorded size in portrait and to scaleFactor times that in
 * landscape. Awake must record the sizes before OnEnable first applies them.
 */
#include "ui/kit/ScreenOrientationHandler.h"

#include "ui/kit/OrientationShifter.h"

namespace Kestrelwood::Common {

void ScreenOrientationHandler::Awake() {
    _rectsDefaultScale.clear();
    // An empty entry still gets a zero size, so both lists keep matching indexes.
    for (const auto& rect : _rects) _rectsDefaultScale.push_back(rect.Get() ? rect->SizeDelta() : engine::Vector2{});
}

void ScreenOrientationHandler::OnEnable() {
    // Applied at once, as changes made while this was disabled were not heard.
    OnOrientationChange(OrientationShifter::IsPotrait());
    OrientationShifter::orientationChangeEvent.Add(this, &ScreenOrientationHandler::OnOrientationChange);
}

void ScreenOrientationHandler::OnDisable() {
    OrientationShifter::orientationChangeEvent.Remove(this, &ScreenOrientationHandler::OnOrientationChange);
}

// Only the rectangles recorded at creation, and only those still alive.
void ScreenOrientationHandler::OnOrientationChange(bool potrait) {
    const float factor = potrait ? 1.0f : scaleFactor;
    for (std::size_t i = 0; i < _rects.size() && i < _rectsDefaultScale.size(); ++i) {
        engine::RectTransform* rect = _rects[i].Get();
        if (!rect) continue;
        // Scaling starts from the recorded size, so repeated switches do not add up.
        const engine::Vector2 size = _rectsDefaultScale[i];
        rect->SetSizeDelta({size.x * factor, size.y * factor});
    }
}

void ScreenOrientationHandler::Test() {
    for (const auto& ref : _rects) {
        if (engine::RectTransform* rect = ref.Get()) {
            // This starts from the current size, so calls build up: with a factor of 0.5, 100
            // becomes 50, then 25.
            const engine::Vector2 size = rect->SizeDelta();
            rect->SetSizeDelta({size.x * scaleFactor, size.y * scaleFactor});
        }
    }
}

}  // namespace Kestrelwood::Common
