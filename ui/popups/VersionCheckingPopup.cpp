/*
 * Offers an update: Yes closes the popup and opens the update page, No just closes it, and both
 * lower the shared flag that Awake raises.
 */
#include "ui/popups/VersionCheckingPopup.h"

#include "engine/ui/Button.h"
#include "ui/pages/GameInitializer.h"
#include "ui/popups/ExternalLink.h"

namespace Merrowin::Game::Popups {

void VersionCheckingPopup::Awake() {
    Popup::Awake();
    if (yesButton) yesButton->OnClick().Add(this, &VersionCheckingPopup::OnClick_Yes);
    Kestrelwood::Common::GameInitializer::isPopUpEnable = true;
}

void VersionCheckingPopup::OnClick_Yes() {
    PlayClickSound();
    Close();
    Kestrelwood::Common::GameInitializer::isPopUpEnable = false;
    ExternalLink::Open(kUpdatePage);
}

void VersionCheckingPopup::OnClick_No() {
    PlayClickSound();
    Close();
    Kestrelwood::Common::GameInitializer::isPopUpEnable = false;
}

// Replaces the OnClick_Yes handler, so the callback must itself close the popup and lower
// isPopUpEnable. An empty callback keeps the normal handler.
void VersionCheckingPopup::SetUI(std::function<void()> onClose) {
    if (!onClose || !yesButton) return;
    yesButton->OnClick().Clear();
    yesButton->OnClick().Add([onClose = std::move(onClose)] { onClose(); });
}

}  // namespace Merrowin::Game::Popups
