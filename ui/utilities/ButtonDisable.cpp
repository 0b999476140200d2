/*
 * Makes the assigned button interactable again, or logs an error when none is set.
 */
#include "ui/utilities/ButtonDisable.h"

#include "engine/core/Log.h"

void ButtonDisable::EnableButton() {
    if (!button) {
        engine::Log::Error("ButtonDisable: no button to enable on " + Name());
        return;
    }
    button->SetInteractable(true);
}
