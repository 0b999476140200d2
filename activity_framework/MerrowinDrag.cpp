/*
 * Keeps track of whether a pointer is held on its object: pressing sets Clicked and letting go
 * clears it.
 */
#include "activity_framework/MerrowinDrag.h"

namespace com::Merrowin::Events {

void MerrowinDrag::Start() { sp = this; }

void MerrowinDrag::OnPointerDown(engine::PointerEventData&) { Clicked = true; }

void MerrowinDrag::OnPointerUp(engine::PointerEventData&) { Clicked = false; }

}  // namespace com::Merrowin::Events
