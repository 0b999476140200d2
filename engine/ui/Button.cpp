/*
 * Routes a left click and a submit through one usability check before the click handlers run.
 */
#include "Button.h"

#include "engine/events/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (IsUsable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
