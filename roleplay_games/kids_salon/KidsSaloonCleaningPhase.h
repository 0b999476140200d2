#pragma once

#include "engine/core/Ref.h"
#include "roleplay_games/kids_salon/KidsSaloonCommonPhase.h"
#include "roleplay_games/salon_tools/SalonRubCountdown.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The salon's cleaning: the tool strip (its own controller) over the chosen kid, the rubbing countdown
// shown from the first tool to the last, and the cleaning Done, pressed by itself after the last tool:
// clapping, confetti, then the invitation to decorate.
class KidsSaloonCleaningPhase : public KidsSaloonCommonPhase {
public:
    static inline engine::Ref<KidsSaloonCleaningPhase> sp;

    // Set in the scene.
    engine::Ref<engine::GameObject> confettiEffect;
    engine::Ref<engine::Text> TimerCounter;
    // The countdown panel, the parent of TimerCounter.
    engine::Ref<engine::GameObject> timerPanel;
    // Shown while a rubbing tool counts down (its ticking).
    engine::Ref<engine::GameObject> TimerAudio;

    SalonRubCountdown countdown;

    void StartPhase() override;
    // A tool rubbed a matching spot in this frame.
    void CountDownStep();
    void TimerUiStats(bool show);
    // A rubbing tool is done: the countdown starts again from five seconds.
    void ResetCountdown();
    void ShowCountdown();
    void OnCleanPhaseDoneClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
};
