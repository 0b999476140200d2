/*
 * Chooses once, when a drag begins, who scrolls, and keeps the answer in routeToParent, which the
 * drag and end callbacks follow. The potential-drag step goes to both the ancestors and this view,
 * since no direction is known yet.
 */
#include "ui/paging/ScrollResolver.h"

#include <cmath>

#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IInitializePotentialDragHandler.h"

void ScrollResolver::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    DoForParents<engine::IInitializePotentialDragHandler>(
        [&](engine::IInitializePotentialDragHandler& parent) { parent.OnInitializePotentialDrag(eventData); });
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollResolver::OnBeginDrag(engine::PointerEventData& eventData) {
    onDragBegins.Invoke();
    const float across = std::fabs(eventData.delta.x);
    const float along = std::fabs(eventData.delta.y);
    // Equal components stay with this view.
    if ((!Horizontal() && across > along) || (!Vertical() && across < along)) {
        // A vertical-only view with a delta of (8, 3) lands here, as 8 > 3 and it does not scroll
        // sideways; (3, 8) goes to the else branch.
        routeToParent = true;
        DoForParents<engine::IBeginDragHandler>(
            [&](engine::IBeginDragHandler& parent) { parent.OnBeginDrag(eventData); });
    } else {
        routeToParent = false;
        ScrollRect::OnBeginDrag(eventData);
    }
}

void ScrollResolver::OnDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        DoForParents<engine::IDragHandler>([&](engine::IDragHandler& parent) { parent.OnDrag(eventData); });
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void ScrollResolver::OnEndDrag(engine::PointerEventData& eventData) {
    onDragEnds.Invoke();
    if (routeToParent) {
        DoForParents<engine::IEndDragHandler>([&](engine::IEndDragHandler& parent) { parent.OnEndDrag(eventData); });
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    // Cleared only after the end has been routed, so the ancestors that got the begin also get the
    // end.
    routeToParent = false;
}
