#pragma once

#include "engine/ui/ScrollRect.h"
#include "ui/kit/IScrollable.h"

namespace Kestrelwood::UI {

// The engine's scroll view that also remembers whether it is being dragged, for pull-to-refresh.
class ScrollviewController : public engine::ScrollRect, public IScrollable {
public:
    ScrollviewController() = default;
    // A copy starts undragged, as the scroll view itself does.
    ScrollviewController(const ScrollviewController& other) : ScrollRect(other), IScrollable(other) {}

    bool IsScrolling() const override { return _isScrolling; }
    void SetIsScrolling(bool scrolling) override { _isScrolling = scrolling; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool _isScrolling = false;
};

}  // namespace Kestrelwood::UI
