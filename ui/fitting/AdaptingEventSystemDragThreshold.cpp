/*
 * Sets the UI drag threshold from the screen's pixel density. Start launches a coroutine that
 * waits for a physics step, then reads the density and passes it to UpdatePixelDrag, which can
 * also be called directly for another density.
 */
#include "ui/fitting/AdaptingEventSystemDragThreshold.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Screen.h"
#include "foundation/extensions/TextForm.h"

// Splits the value into its floor and a fraction, and goes up past one half, or at one half when
// the floor is odd: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
int AdaptingEventSystemDragThreshold::RoundHalfToEven(float value) {
    // Converting an out-of-range float to int is undefined, so such values are pinned to the int
    // limits first. The negated test also catches NaN, which ends as INT_MIN.
    if (!(value > static_cast<float>(INT_MIN) && value < static_cast<float>(INT_MAX)))
        return value > 0 ? INT_MAX : INT_MIN;
    const float below = std::floor(value);
    const float fraction = value - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) rounded = below + 1.0f;
    return static_cast<int>(rounded);
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    // Asking for the event system would make one: with none there is nothing to adapt.
    auto* eventSystem = GetWorld().FindService<engine::EventSystem>();
    if (!eventSystem) return;
    if (screenDpi <= 0.0f || referenceDPI <= 0) {
        engine::Log::Warning("AdaptingEventSystemDragThreshold: keeps the drag threshold for dpi " +
                             TextForm::Of(screenDpi) + " against reference " + TextForm::Of(referenceDPI));
        return;
    }
    // With the defaults, a 160 dpi screen gives 8 x 160 / 100 = 12.8, so 13 pixels.
    eventSystem->SetDragThreshold(RoundHalfToEven(referencePixelDrag * screenDpi / static_cast<float>(referenceDPI)));
}

void AdaptingEventSystemDragThreshold::Start() { StartCoroutine(ApplyAfterPhysicsStep()); }

engine::Routine AdaptingEventSystemDragThreshold::ApplyAfterPhysicsStep() {
    co_await engine::Wait::FixedStep();
    UpdatePixelDrag(GetWorld().Service<engine::Screen>().Dpi());
}
