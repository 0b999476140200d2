#pragma once

#include <string>

// The app-wide toast: a short text for a few seconds above every scene. So far the trigger; the panel
// comes with the dialogs.
class UIToastNotification {
public:
    static void TriggerToast(const std::string& text, float seconds);
};
