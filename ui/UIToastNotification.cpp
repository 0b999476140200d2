/*
 * Writes the toast's text to the run report behind a "[toast]" prefix.
 */
#include "ui/UIToastNotification.h"

#include "engine/core/Log.h"

void UIToastNotification::TriggerToast(const std::string& text, float /*seconds*/) {
    engine::Log::RunReport("[toast] " + text);
}
