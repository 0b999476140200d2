/*
 * Runs the blender as a chain of waits and button presses. The lid routine ends with a pulsing
 * start button; OnClickBtn(true) starts the shaking and makes the same button the stop button.
 * That one stays unpressable until the blend time is over, and its press goes to
 * OnClickBtn(false), which undoes the shaking and hands over to the creation phase. running_ keeps
 * a repeated start or stop from acting twice.
 */
#include "arrangement_games/juicer/JBlender.h"

#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JuicerCreationPhase.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"

namespace com::Merrowin::juicer {

namespace {

constexpr auto& kProfile = JuicerTable::kProfile;
constexpr double kShakeLegSeconds = 0.06;

bool SoundOn() {
    const MerrowinAudioController* audio = MerrowinAudioController::Instance();
    return audio && audio->IsSound;
}

TutorialController* Tutorial() { return TutorialController::Instance(); }

// Null when there is no controller or another kind of phase is current, so callers must check.
JuicerCreationPhase* CurrentCreation() {
    Core::GameController* game = Core::GameController::Instance();
    Core::Phase* phase = game ? game->currentPhase.Get() : nullptr;
    return dynamic_cast<JuicerCreationPhase*>(phase);
}

}  // namespace

bool JBlender::Pressable() const {
    const engine::Button* button = StartBtn.Get();
    return button && button->IsInteractable();
}

void JBlender::ShowButton(const engine::SpritePtr& sprite, bool pressable) {
    engine::Button* button = StartBtn.Get();
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
    button->SetInteractable(pressable);
}

engine::TweenHandle JBlender::Pulse() {
    engine::Button* button = StartBtn.Get();
    if (!button) return {};
    // A pulse killed halfway leaves the button at an odd size; without this reset the next one
    // would swing from there.
    button->GetTransform()->SetLocalScale({1, 1, 1});
    return engine::TransformTweens::Scale(button->GetTransform(), kProfile.pulseScale, kProfile.pulseSeconds)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
}

void JBlender::Speak(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (auto* audio = MerrowinAudioController::Instance(); audio && clip) audio->PlayGameNarrationAudio(clip);
}

void JBlender::PointAtButton() {
    TutorialController* tutorial = Tutorial();
    engine::Button* button = StartBtn.Get();
    if (!tutorial || !tutorial->IsTutorialOn() || !button) return;
    tutorial->ToggleScale(JuicerTutorialManager::OnOverlay(button->GetTransform()), true);
    tutorial->TogglePointer(true);
}

engine::Routine JBlender::DelayForAudio(bool pulse) {
    // The hand stops gliding and taps in place.
    if (TutorialController* tutorial = Tutorial()) {
        if (tutorial->posTween) tutorial->posTween->SetEnabled(false);
        if (tutorial->scaleTween) tutorial->scaleTween->SetEnabled(true);
    }
    co_await engine::Wait::Seconds(kProfile.lidSeconds);
    PointAtButton();
    ShowButton(OnBtn, false);
    // Without the pulse the button is shown but stays unpressable, and the lid's handles are left
    // as they are.
    if (!pulse) co_return;
    id1.Kill();
    id1 = Pulse();
    Speak(startVoice);
    ShowButton(OnBtn, true);
    if (OpenHandle) OpenHandle->SetActive(false);
    if (CloseHandle) CloseHandle->SetActive(true);
}

void JBlender::OnClickBtn(bool turnOn) {
    if (TutorialController* tutorial = Tutorial()) tutorial->TogglePointer(false);
    // Clicks only when the press changes something: a start while stopped or a stop while running.
    if (auto* audio = MerrowinAudioController::Instance(); audio && (turnOn ? !running_ : running_))
        audio->PlayClickSound();
    engine::Button* button = StartBtn.Get();
    if (turnOn) {
        if (running_) return;
        running_ = true;
        id1.Kill();
        if (button) button->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* source = GetComponent<engine::AudioSource>(); source && SoundOn()) source->Play();
        SetBlenderRedStatus(false);
        if (button) {
            // The button serves both presses, so the start listener has to go before the stop one
            // is added. The Ref lets a late click find the blender gone.
            button->OnClick().Clear();
            button->OnClick().Add([self = engine::Ref<JBlender>(this)] {
                if (self) self->OnClickBtn(false);
            });
        }
        BlenderAnim = StartCoroutine(Shake());
        return;
    }
    if (!running_) return;
    running_ = false;
    id2.Kill();
    if (button) button->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* source = GetComponent<engine::AudioSource>(); source && SoundOn()) source->Stop();
    // Ends the routine as well as the tween, or a stop during the blend wait would still bring up
    // the stop button afterwards.
    StopCoroutine(BlenderAnim);
    blenderShake.Kill();
    // The killed tween leaves the body anywhere between its two ends, so it is put back by hand.
    if (body) body->GetTransform()->SetLocalPosition(bodyHome_);
    ShowButton(OnBtn, false);
    if (JuicerCreationPhase* phase = CurrentCreation()) phase->ShowJuiceResult();
}

// The home position is read anew at each start and the body swings between it and ShakeThreshold
// above: from y 10 with a threshold of 6 it moves between 10 and 16. The tween has no end of its
// own; it runs on after the blend time until the stop press kills it.
engine::Routine JBlender::Shake() {
    if (engine::GameObject* shaking = body.Get()) {
        bodyHome_ = shaking->GetTransform()->LocalPosition();
        const engine::Vector3 raised{bodyHome_.x, bodyHome_.y + ShakeThreshold, bodyHome_.z};
        blenderShake = engine::TransformTweens::LocalMove(shaking->GetTransform(), raised, kShakeLegSeconds)
                           .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
    }
    co_await engine::Wait::Seconds(kProfile.blendSeconds);
    SetBlenderRedStatus(true);
}

// Here false means blending has just begun and the button is locked; true means it may now be
// stopped, so it unlocks, pulses and is spoken for.
void JBlender::SetBlenderRedStatus(bool running) {
    if (!running) {
        ShowButton(OffBtn, false);
        return;
    }
    ShowButton(OffBtn, true);
    id2.Kill();
    id2 = Pulse();
    PointAtButton();
    Speak(stopVoice);
}

}  // namespace com::Merrowin::juicer
