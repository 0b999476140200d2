#include "ui/popups/PermissionPopup.h"

#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"

namespace Merrowin::Game::Popups {

void PermissionPopup::SetpopupText(const std::string& msg, std::function<void()> action) {
    std::string shown = msg;
    if (action) {
        yesAction_ = std::move(action);
    } else if (auto* audio = MerrowinAudioController::Instance(); audio && audio->PermissionNeverAsk) {
        shown = kSettingsHint;
    }
    if (popupText) popupText->SetText(shown);
}

void PermissionPopup::OnClick_Yes() {
    PlayClickSound();
    auto action = std::move(yesAction_);
    Close();
    if (action) action();
}

void PermissionPopup::OnClick_No() {
    PlayClickSound();
    Close();
}

}  // namespace Merrowin::Game::Popups
