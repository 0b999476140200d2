/*
 * Ties a salon phase to the chosen kid and to the overlay, which outlives the single phase.
 * StartPhase shows the kid's root and hooks up the overlay's Done; EndPhase unhooks it. A press of
 * Done reaches OnDoneClicked, which asks the game controller for the next phase. Unset controllers
 * and scene references are skipped.
 */
#include "roleplay_games/kids_salon/KidsSaloonCommonPhase.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

void KidsSaloonCommonPhase::StartPhase() {
    DecorationPhase::StartPhase();
    engine::GameObject* chosen = SelectedRoot();
    for (const auto& root : placeHolders) {
        // With no kid chosen, every root is hidden, as none equals nullptr.
        if (root) root->SetActive(root.Get() == chosen);
    }
    // A missed drop shakes the chosen kid (the stage under it belongs to the zoom).
    if (auto* salon = KidsSaloonGameController::instance.Get(); salon && chosen) {
        salon->shakeObj = chosen;
        salon->decorationShakeObj = chosen;
    }
    const TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!guided);
        // Removed before it is added, so starting the phase again does not leave Done with two
        // calls to this phase, which would move on twice.
        hud->RemoveDoneButtonListener(this, &KidsSaloonCommonPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &KidsSaloonCommonPhase::OnDoneClicked);
    }
}

void KidsSaloonCommonPhase::EndPhase() {
    // Without this, Done would still call the ended phase after another has taken over.
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &KidsSaloonCommonPhase::OnDoneClicked);
    DecorationPhase::EndPhase();
}

void KidsSaloonCommonPhase::OnDoneClicked() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    // The controller set on the phase comes before the global one, here as in SelectedRoot, so
    // both deal with the same game.
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    if (game) game->ActivateNextPhase();
}

// The overlay and the phase's menu are switched together, so neither is left on screen alone.
void KidsSaloonCommonPhase::SetActiveUIElements(bool active) {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(active);
    if (engine::Canvas* canvas = menuCanvas.Get()) canvas->SetEnabled(active);
}

// The number of roots goes along with the query. No controller or no index gives nullptr, and so
// does an index whose entry is unset.
engine::GameObject* KidsSaloonCommonPhase::SelectedRoot() const {
    const GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const std::optional<std::size_t> index =
        game ? game->SelectedIndexIn(placeHolders.size(), "placeHolders") : std::nullopt;
    return index ? placeHolders[*index].Get() : nullptr;
}
