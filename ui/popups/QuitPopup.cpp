/*
 * Freezes game time while the question is open and restores it on either answer. Awake raises the
 * shared isPopUpEnable flag and both answers lower it again. Yes then reloads the active scene
 * through the loader, while No resumes, replaying the current phases if the game was in its result
 * phase outside the main menu.
 */
#include "ui/popups/QuitPopup.h"

#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/pages/GameInitializer.h"

namespace Merrowin::Game::Popups {

using com::Merrowin::Core::GameController;

void QuitPopup::Awake() {
    Popup::Awake();
    if (YesButton) YesButton->OnClick().Add(this, &QuitPopup::OnClick_Yes);
    Kestrelwood::Common::GameInitializer::isPopUpEnable = true;
}

void QuitPopup::Start() {
    Popup::Start();
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    engine::Time::SetTimeScale(0.0);
}

// Phase 0 leaves the pointer hidden. Without a game controller there is no phase to test, so the
// pointer is shown.
void QuitPopup::ShowPointerUnlessFirstPhase() {
    auto* game = GameController::Instance();
    if (game && game->PhaseIndex() == 0) return;
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(true);
}

void QuitPopup::OnClick_Yes() {
    engine::Time::SetTimeScale(1.0);
    PlayClickSound();
    // Read before Close, so the reload below does not depend on a popup that is already closing.
    const std::string scene = ActiveSceneName();
    Close();
    Kestrelwood::Common::GameInitializer::isPopUpEnable = false;
    ShowPointerUnlessFirstPhase();
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    if (openSubMenu) openSubMenu();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene(scene);
}

void QuitPopup::OnClick_No() {
    engine::Time::SetTimeScale(1.0);
    PlayClickSound();
    Close();
    Kestrelwood::Common::GameInitializer::isPopUpEnable = false;
    ShowPointerUnlessFirstPhase();
    // The main menu's page stack takes the main page back itself once MainPanel exists.
    if (ActiveSceneName() == "MainMenu") return;
    if (InResultPhase()) GameController::Instance()->PlayCurrentPhases();
}

// Clear also removes the OnClick_Yes handler added in Awake, so the callback takes over closing
// the popup and restoring the time scale. Call it after Awake, which would otherwise add
// OnClick_Yes back. An empty callback leaves the button as it was.
void QuitPopup::SetUI(std::function<void()> onClose) {
    if (!onClose || !YesButton) return;
    YesButton->OnClick().Clear();
    YesButton->OnClick().Add([onClose = std::move(onClose)] { onClose(); });
}

}  // namespace Merrowin::Game::Popups
