#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Scales the UI event system's drag threshold by the screen's dots per inch, so a drag starts after the
// same finger travel on every screen: once, one physics step after it first starts.
class AdaptingEventSystemDragThreshold : public engine::Component {
public:
    std::int32_t referenceDPI = 100;
    float referencePixelDrag = 8.0f;

    // The threshold for a screen of `screenDpi`: referencePixelDrag x dpi / referenceDPI, rounded to the
    // nearest whole pixel with halves to the even neighbour. Unknown (non-positive) dpi or reference dpi
    // leave the threshold as it is.
    void UpdatePixelDrag(float screenDpi);
    // The rounding used above.
    static int RoundHalfToEven(float value);

protected:
    void Start() override;

private:
    engine::Routine ApplyAfterPhysicsStep();
};
