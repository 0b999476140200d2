#pragma once

#include "ui/transitions/SpinnerOverlay.h"

// The app-wide counted spinner overlay, made from the template "Loader" and kept across scene loads.
class UILoader : public SpinnerOverlay<UILoader> {
public:
    static constexpr const char* kTemplatePath = "Loader";

protected:
    void Awake() override;
};
