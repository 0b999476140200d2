/*
 * Shows and hides a message by switching its whole object on and off.
 */
#include "ui/kit/GenericPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Kestrelwood::UI {

void GenericPrompt::ShowPrompt(const std::string& message) {
    if (engine::Text* label = _promptText.Get()) {
        label->SetText(message);
    } else {
        // A missing label is only logged; the prompt still appears.
        engine::Log::Error("GenericPrompt \"" + Name() + "\" has no prompt text to show \"" + message + "\"");
    }
    EnablePrompt();
}

void GenericPrompt::EnablePrompt() {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
}

void GenericPrompt::DisablePrompt() {
    // On a prompt already hidden this does nothing, so text set meanwhile on the label stays.
    if (!GetGameObject()->ActiveSelf()) return;
    if (engine::Text* label = _promptText.Get()) label->SetText("");
    GetGameObject()->SetActive(false);
}

}  // namespace Kestrelwood::UI
