#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

// Anchors its rectangle to the screen's safe area: the area is read once, when the component is created,
// and applied each time it is enabled.
class SafeAreaController : public engine::Component {
public:
    engine::Rect _safeArea;
    // Its own rectangle when unset.
    engine::Ref<engine::RectTransform> _rectTransform;

    SafeAreaController() { SetReceivesFrameCalls(false); }

    void Adjust();

protected:
    void Awake() override;
    void OnEnable() override { Adjust(); }
};
