/*
 * Shows the chosen party's backdrop and leaves the page after a short wait. A tap on Next stops
 * the narration, plays the click and starts NextAfterClick, which moves the game on and then lets
 * the button speak. moving_ stays set from the tap until StartPhase runs again, so one visit moves
 * on once.
 */
#include "arrangement_games/birthday_party/BirthdayPartyGetStartedPhase.h"

#include <optional>

#include "activity_framework/phases/GameController.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/audio/VoiceOverManager.h"

using com::Merrowin::Core::GameController;

void BirthdayPartyGetStartedPhase::Start() { ShowChosenBackground(); }

void BirthdayPartyGetStartedPhase::StartPhase() {
    Phase::StartPhase();
    moving_ = false;
    ShowChosenBackground();
}

void BirthdayPartyGetStartedPhase::ShowChosenBackground() {
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    // With no valid choice `party` is empty and every backdrop is hidden.
    const std::optional<std::size_t> party = game ? game->SelectedIndexIn(BG.size(), "BG") : std::nullopt;
    for (std::size_t i = 0; i < BG.size(); ++i) {
        if (BG[i]) BG[i]->SetActive(party && *party == i);
    }
}

void BirthdayPartyGetStartedPhase::OnNextButtonClicked(engine::GameObject* button) {
    // A second tap while the page leaves must not move the game on twice.
    if (moving_) return;
    moving_ = true;
    if (auto* audio = MerrowinAudioController::Instance()) {
        audio->StopGameNarrationAudio();
        audio->PlayClickSound();
    }
    StartCoroutine(NextAfterClick(button));
}

engine::Routine BirthdayPartyGetStartedPhase::NextAfterClick(engine::Ref<engine::GameObject> button) {
    co_await engine::Wait::Seconds(BirthdayPartyTable::kProfile.nextSeconds);
    if (GameController* game = gameController ? gameController.Get() : GameController::Instance())
        game->ActivateNextPhase();
    // The button is held as a Ref and checked again, since it may be gone after the wait and the
    // phase change.
    if (engine::GameObject* pressed = button.Get()) {
        if (auto* voice = pressed->GetComponent<VoiceOverManager>()) voice->PlayVoiceOver();
    }
}
