#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Kestrelwood::Common {

// Listens for orientation changes on its own rectangle; the safe area itself is left as laid out.
class SafeAreaResizer : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::RectTransform* Rect() const { return _rect.Get(); }

private:
    void OnOrientationChange(bool potrait);
    void SetSafeArea() {}

    engine::Ref<engine::RectTransform> _rect;
};

}  // namespace Kestrelwood::Common
