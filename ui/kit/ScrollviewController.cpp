/*
 * Lets the engine's scroll view handle each drag event first, then updates the flag that
 * ScrollHandler reads through IScrollable.
 */
#include "ui/kit/ScrollviewController.h"

namespace Kestrelwood::UI {

void ScrollviewController::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    _isScrolling = true;
}

void ScrollviewController::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    _isScrolling = false;
}

}  // namespace Kestrelwood::UI
