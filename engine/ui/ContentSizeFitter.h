#pragma once

#include "ILayoutController.h"
#include "engine/core/Component.h"

namespace engine {

// Sizes its own rect to the min or preferred size its layout elements (a layout group, a text) ask for,
// per axis, keeping the anchors.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() { SetReceivesFrameCalls(false); }

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);

    void SetLayout(int axis) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
