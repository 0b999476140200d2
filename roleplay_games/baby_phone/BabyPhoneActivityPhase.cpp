/*
 * Opens and closes one section of the phone. StartPhase shows the selected page, sets up the
 * tutorial and turns the background music off; EndPhase turns the music back on and hides the
 * pointer and the pages. The game, its pages and the sound controller may be absent, and their
 * steps are then skipped.
 */
#include "roleplay_games/baby_phone/BabyPhoneActivityPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

void BabyPhoneActivityPhase::StartPhase() {
    DecorationPhase::StartPhase();
    BabyPhoneGameController* game = BabyPhoneGameController::instance.Get();
    if (game) {
        // When SelectedIndexIn gives no index, no page is switched on.
        if (auto index = game->SelectedIndexIn(game->placeHolders.size(), "the phone's pages"))
            if (engine::GameObject* page = game->placeHolders[*index].Get()) page->SetActive(true);
    }
    const bool tutorial = BabyPhoneGameController::TutorialOn();
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(!tutorial);
    if (tutorial) {
        // Instance() needs no check here, since TutorialOn is true only when the controller
        // exists.
        TutorialController::Instance()->EnableTutorial();
        if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->CheckForAllTutorials();
    }
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>())
        sounds->TurnBackgroundMusicONOFF(false);
}

void BabyPhoneActivityPhase::EndPhase() {
    DecorationPhase::EndPhase();
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>())
        sounds->TurnBackgroundMusicONOFF(true);
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    // Hides every page, not just the selected one, so no page of this section stays on under the
    // next.
    if (BabyPhoneGameController* game = BabyPhoneGameController::instance.Get()) game->ResetAllPlaceHolder();
}
