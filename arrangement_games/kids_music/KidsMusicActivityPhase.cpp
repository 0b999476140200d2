/*
 * Opens and closes the playing of one instrument. StartPhase silences the background music, starts
 * the tutorial's routine, shows the chosen panel and sets a repeating check going; that check
 * offers Done once no tutorial runs and then cancels itself. EndPhase hides Done, brings the music
 * back and switches the panels off.
 */
#include "arrangement_games/kids_music/KidsMusicActivityPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "engine/core/GameObject.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::KidsMusic {

namespace {
MerrowinAudioController* Sounds() { return Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>(); }
}  // namespace

void KidsMusicActivityPhase::StartPhase() {
    DecorationPhase::StartPhase();
    if (auto* sounds = Sounds()) sounds->TurnBackgroundMusicONOFF(false);
    auto* tutorial = KidsMusicTutorialManager::instance.Get();
    if (tutorial) tutorial->StartCoroutine(tutorial->RefreshDataTutorialData(kTutorialHoldSeconds));
    if (auto* game = KidsMusicGameController::instance.Get()) {
        // Without an index, or with an empty slot at it, no panel comes on but the phase still
        // runs.
        if (const auto index = game->SelectedIndexIn(game->placeHolders.size(), "the instrument panels")) {
            if (engine::GameObject* panel = game->placeHolders[*index].Get()) panel->SetActive(true);
        }
    }
    if (auto* hud = Core::GameHUDManager::SP.Get())
        hud->SetActiveTutorialButton(!tutorial || !tutorial->IsTutorialOn());
    // The checks fall at 2.0, 2.5, 3.0 seconds and so on until one finds no tutorial running.
    InvokeRepeating("OfferDone", kDoneFirstSeconds, kDoneCheckSeconds, [this] { OfferDoneOnceFree(); });
}

void KidsMusicActivityPhase::OfferDoneOnceFree() {
    if (auto* tutorial = KidsMusicTutorialManager::instance.Get(); tutorial && tutorial->IsTutorialOn()) return;
    CancelInvoke("OfferDone");
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
}

void KidsMusicActivityPhase::EndPhase() {
    // Without this, a later check could bring Done back after the phase has ended.
    CancelInvoke("OfferDone");
    DecorationPhase::EndPhase();
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(false);
    if (auto* sounds = Sounds()) sounds->TurnBackgroundMusicONOFF(true);
    if (auto* game = KidsMusicGameController::instance.Get()) game->ResetAllPlaceHolder();
}

}  // namespace com::Merrowin::KidsMusic
