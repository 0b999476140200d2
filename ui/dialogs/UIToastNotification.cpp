/*
 * Shows one toast at a time on the shared instance, which the static calls fetch through Instance,
 * making it if needed. Show closes the old toast, sets the text, opens the panel and plans the
 * hide.
 */
#include "ui/dialogs/UIToastNotification.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kHideCall = "KillToast";
}

void UIToastNotification::TriggerToast(const std::string& text, float seconds) {
    if (auto* toast = Instance()) toast->Show(text, seconds);
}

void UIToastNotification::KillToast() {
    if (auto* toast = Instance()) toast->Hide();
}

void UIToastNotification::Show(const std::string& text, float seconds) {
    std::ostringstream line;
    line << "TriggerToast called******* " << seconds;
    engine::Log::AppError(line.str());
    DeactivatePanel(false);
    SetText("");
    SetText(text);
    engine::Log::RunReport("[toast] " + text);
    ActivatePanel(false);
    // Only the newest toast's duration counts.
    CancelInvoke();
    // A 5 second toast replaced after 2 seconds by a 1 second one hides at 3, not 5. Zero or less
    // plans no hide.
    if (seconds > 0) Invoke(kHideCall, seconds, [this] { Hide(); });
}

void UIToastNotification::Hide() {
    DeactivatePanel(false);
    SetText("");
}

void UIToastNotification::SetText(const std::string& text) {
    text_ = text;
    if (auto* shown = _ToastText.Get()) shown->SetText(text);
}
