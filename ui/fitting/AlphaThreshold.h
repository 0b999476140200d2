#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Lets taps on the transparent parts of a shaped button's image pass through, from when it is created.
class AlphaThreshold : public engine::Component {
public:
    static constexpr float kMinimumAlpha = 0.1f;

    engine::Ref<engine::Image> theButton;

    AlphaThreshold() { SetReceivesFrameCalls(false); }

    // The image on this object, fetched on first use.
    engine::Image* TheButton();

protected:
    void Awake() override;
};
