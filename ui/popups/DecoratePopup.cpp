/*
 * Stops the running sounds, closes the popup and then moves the game on to its next phase when the
 * button is tapped.
 */
#include "ui/popups/DecoratePopup.h"

#include "activity_framework/phases/GameController.h"
#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BannerRequest.h"

namespace Merrowin::Game::Popups {

void DecoratePopup::OnClick_LetsGo() {
    BannerRequest::Show();
    if (auto* audio = MerrowinAudioController::Instance()) {
        audio->StopCommonAudio();
        audio->StopGameNarrationAudio();
    }
    // Closing first takes the popup off its host before the next phase starts.
    Close();
    PlayClickSound();
    if (auto* game = com::Merrowin::Core::GameController::Instance()) game->ActivateNextPhase();
}

void DecoratePopup::SetPopupText(const std::string& msg) {
    if (contentText) contentText->SetText(msg);
}

}  // namespace Merrowin::Game::Popups
