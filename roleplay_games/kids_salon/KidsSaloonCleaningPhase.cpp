/*
 * Runs the cleaning part of the salon: the rubbing countdown and the celebration at its end. A
 * rubbed spot only marks the frame through CountDownStep; LateUpdate does the lowering and redraws
 * the text. The panel is hidden at the start and switched through TimerUiStats.
 * OnCleanPhaseDoneClicked does not change the phase but schedules the decorate popup.
 */
#include "roleplay_games/kids_salon/KidsSaloonCleaningPhase.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

void KidsSaloonCleaningPhase::Awake() {
    sp = this;
    ShowCountdown();
}

void KidsSaloonCleaningPhase::OnDestroy() {
    // Clears the shared reference just when it still points here, so another phase that has
    // registered since keeps its place.
    if (sp.Get() == this) sp = nullptr;
}

void KidsSaloonCleaningPhase::StartPhase() {
    KidsSaloonCommonPhase::StartPhase();
    countdown.Reset();
    ShowCountdown();
    TimerUiStats(false);
}

// Marks the frame instead of taking time off, because several spots may be rubbed in one frame and
// that must cost one frame's time.
void KidsSaloonCleaningPhase::CountDownStep() {
    countdown.MarkMatch();
    if (engine::GameObject* tick = TimerAudio.Get()) tick->SetActive(true);
}

void KidsSaloonCleaningPhase::LateUpdate() {
    // Input comes first in a frame: the frame a tool rubbed a spot lowers the countdown, once.
    if (!countdown.MatchedThisFrame()) return;
    countdown.EndFrame(engine::Time::DeltaTime());
    ShowCountdown();
}

void KidsSaloonCleaningPhase::ShowCountdown() {
    if (engine::Text* text = TimerCounter.Get()) text->SetText(countdown.Text());
}

void KidsSaloonCleaningPhase::ResetCountdown() {
    countdown.Reset();
    ShowCountdown();
}

void KidsSaloonCleaningPhase::TimerUiStats(bool show) {
    if (engine::GameObject* panel = timerPanel.Get()) panel->SetActive(show);
}

// The clap and confetti come at once, while the popup and the end of the confetti each run on
// their own delay. The button is hidden here, so it cannot be pressed again meanwhile.
void KidsSaloonCleaningPhase::OnCleanPhaseDoneClicked() {
    auto* audio = MerrowinAudioController::Instance();
    if (audio) audio->PlayClapSound();
    if (engine::GameObject* confetti = confettiEffect.Get()) confetti->SetActive(true);
    Invoke("OpenDecoratePopup", KidsSaloonTable::kProfile.decoratePopupDelay, [] {
        // Looked up when the delay ends, so a dialog controller that has gone by then is simply
        // skipped.
        if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenDecoratePopup();
    });
    Invoke("HideConfetti", KidsSaloonTable::kProfile.confettiSeconds, [this] {
        if (engine::GameObject* confetti = confettiEffect.Get()) confetti->SetActive(false);
    });
    if (KidsSaloonGameController* game = KidsSaloonGameController::instance.Get()) {
        if (engine::Button* done = game->cleanPhaseDoneBtn.Get()) done->GetGameObject()->SetActive(false);
    }
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (audio) audio->PlayClickSound();
    engine::Log::Info("kids salon: clean");
}
