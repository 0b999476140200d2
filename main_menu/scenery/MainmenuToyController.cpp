/*
 * Runs the timed effects behind the shared toys. A tap on the bomb starts a coroutine that plays
 * the fireworks one after another and then gives the bomb back to its idle animation. The
 * snowman's spin is an awaitable routine that either repeats itself here or is awaited by a
 * derived controller. The speaker hands over to the music manager, whose callback brings the menu
 * music back when the tune is done.
 */
#include "main_menu/scenery/MainmenuToyController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenComponent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"

void MainmenuToyController::Log(std::string_view element) {
    Brelmor::Analytics::AnalyticsManager::LogEvent(kEvent, "selected", element);
}

void MainmenuToyController::OnclickBomb() {
    // Taps during a running show are dropped before the log call, so one show counts as one
    // selection.
    if (BombButtonClicked) return;
    Log("bomb");
    // The idle animation must be off before the bomb is scaled, as it holds the bomb's size and
    // would undo the pressed look.
    if (bombAnimator) bombAnimator->SetEnabled(false);
    if (Bomb) Bomb->GetTransform()->SetLocalScale({kBombPressedScale, kBombPressedScale, kBombPressedScale});
    BombButtonClicked = true;
    StartCoroutine(FireworksShow());
}

engine::Routine MainmenuToyController::FireworksShow() {
    if (audioController) audioController->TriggerAudio(kWooshTag);
    if (BombSparkEffect) BombSparkEffect->Play();
    co_await engine::Wait::Seconds(kFireworksDelay);
    // The show lasts 1.5 s plus 1 s per entry, so three fireworks take 4.5 s. An empty entry still
    // has its sound and its second.
    for (const auto& firework : Fireworks) {
        if (firework) {
            firework->GetGameObject()->SetActive(true);
            firework->Play();
        }
        if (audioController) audioController->TriggerAudio(kFireworksTag);
        co_await engine::Wait::Seconds(kFireworkSeconds);
    }
    if (bombAnimator) bombAnimator->SetEnabled(true);
    // The idle animation holds the bomb at its own size.
    if (Bomb) Bomb->GetTransform()->SetLocalScale({1, 1, 1});
    if (BombSparkEffect) BombSparkEffect->Stop();
    BombButtonClicked = false;
}

void MainmenuToyController::PlaySnowManAnimation() {
    // The component is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would vanish with this temporary lambda.
    StartCoroutine([](MainmenuToyController* self) -> engine::Routine {
        co_await self->SnowManTurns();
        // Scheduled only once the spin has ended, so two loops of one call can't overlap: 2 s of
        // turning and a 5 s pause make 7 s from start to start.
        self->Invoke("PlaySnowManAnimation", kSnowmanRepeatDelay, [self] { self->PlaySnowManAnimation(); });
    }(this));
}

engine::Routine MainmenuToyController::SnowManTurns() {
    if (Snow) Snow->Play();
    for (int turn = 0; turn < kSnowmanTurns; ++turn) {
        // Looked up again after each wait, since the snowman may have gone while the routine
        // slept. The waits run regardless, so the snow falls for 10 * (0.1 + 0.1) = 2 s either
        // way.
        if (engine::GameObject* snowMan = SnowMan.Get()) {
            snowMan->GetTransform()->SetLocalEulerAngles({0, 0, 0});
            engine::TransformTweens::LocalRotate(snowMan->GetTransform(), {0, -500, 0}, kSnowmanTurnSeconds);
        }
        co_await engine::Wait::Seconds(kSnowmanTurnSeconds);
        if (engine::GameObject* snowMan = SnowMan.Get())
            engine::TransformTweens::LocalRotate(snowMan->GetTransform(), {0, 0, 0}, kSnowmanTurnSeconds);
        co_await engine::Wait::Seconds(kSnowmanTurnSeconds);
    }
    if (Snow) Snow->Stop();
}

void MainmenuToyController::OnClickSpeaker() {
    Log("speaker");
    if (MusicalEffects && !MusicalEffects->IsPlaying()) MusicalEffects->Play();
    auto* music = BackgroundMusicManager::Instance();
    if (!music) return;
    music->StopAudio();
    // The callback runs later, when this component may no longer exist, so it holds a checked
    // reference instead of the bare pointer.
    engine::Ref<MainmenuToyController> self(this);
    music->PlayMerrowinAudio([self] {
        if (self && self->MusicalEffects) self->MusicalEffects->Stop();
        auto* manager = BackgroundMusicManager::HasInstance() ? BackgroundMusicManager::Instance() : nullptr;
        if (!manager) return;
        if (manager->audioSource) manager->audioSource->Stop();
        manager->PlayAudio();
    });
}
