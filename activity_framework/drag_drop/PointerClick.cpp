/*
 * Forwards clicks to its listeners: each one, or in double-tap mode only a click counted exactly
 * 2, so a third tap adds nothing.
 */
#include "activity_framework/drag_drop/PointerClick.h"

#include "engine/core/Log.h"
#include "engine/events/PointerEventData.h"

namespace com::Merrowin::Events {

void PointerClick::OnPointerClick(engine::PointerEventData& eventData) {
    if (!hasDoubleTap) {
        m_OnPointerDown.Invoke();
        return;
    }
    if (eventData.clickCount != 2) return;
    engine::Log::AppInfo("Double Tap");
    m_OnPointerDown.Invoke();
}

}  // namespace com::Merrowin::Events
