/*
 * Runs one sound page: it makes the icons, taps one by itself after a delay and plays the chosen
 * item's voice and sound. Start builds the icons, and later openings go through OnEnable; both
 * pick RandomValue, preview it and start AutoTap. Automatic and real taps share the handler set in
 * SetUI, which starts the voice and then calls OnSoundIconClicked. That stops the page's running
 * coroutines before it starts a new one, so one playback sequence runs at a time.
 */
#include "roleplay_games/baby_phone/BabyPhoneSoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "ui/pages/GameInitializer.h"

namespace {

// The first tap of the app's run (as a rule the automatic one) does not count for the tutorial.
void TurnOffTutorial() {
    if (!Kestrelwood::Common::GameInitializer::SkipTutorialForRandomClick) {
        Kestrelwood::Common::GameInitializer::SkipTutorialForRandomClick = true;
        return;
    }
    if (!BabyPhoneGameController::TutorialOn()) return;
    if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->IsHomeButtonTutorialClicked = true;
}

}  // namespace

void BabyPhoneSoundController::Start() { PopulateSoundIcons(); }

void BabyPhoneSoundController::PopulateSoundIcons() {
    for (const BabyPhoneSoundDataContainer& data : soundData) SetUI(data);
    if (_soundUIHeadList.empty()) return;
    // RandomValue indexes both _soundUIHeadList and soundData, so each entry needs its icon for
    // the picture shown and the icon tapped to match.
    RandomValue = engine::Random::Range(0, static_cast<int>(_soundUIHeadList.size()));
    ShowChosen();
    // During the tutorial the icons stay locked until AutoTap has made its tap.
    if (BabyPhoneGameController::TutorialOn()) ChangeContactButtonState(false);
    StartAutoTap();
}

void BabyPhoneSoundController::SetUI(const BabyPhoneSoundDataContainer& data) {
    if (!_containerTransform || !makeIcon) return;
    engine::Button* button = makeIcon(_containerTransform.Get(), data);
    if (!button) return;
    // Clearing first leaves this handler as the only one, whatever makeIcon attached. The handler
    // keeps its own copy of data, so later edits to soundData do not reach icons already made.
    button->OnClick().Clear();
    button->OnClick().Add([self = engine::Ref<BabyPhoneSoundController>(this), data] {
        TurnOffTutorial();
        if (!self) return;
        // The voice has to start before OnSoundIconClicked, whose coroutines ask VoicePlaying
        // whether they must wait.
        if (self->voiceSource && data.Voice) {
            self->voiceSource->Stop();
            self->voiceSource->SetClip(data.Voice);
            self->voiceSource->Play();
        }
        self->OnSoundIconClicked(data);
    });
    _soundUIHeadList.emplace_back(button->GetGameObject());
}

// Previews the item with its Icon; the DisplayImage, if there is one, appears only once the item
// is tapped.
void BabyPhoneSoundController::ShowChosen() {
    if (RandomValue < 0 || RandomValue >= static_cast<int>(soundData.size()) || !_selectedAnimalImage) return;
    _selectedAnimalImage->SetSprite(soundData[static_cast<std::size_t>(RandomValue)].Icon);
    if (titleText) titleText->SetText(soundData[static_cast<std::size_t>(RandomValue)].Id);
}

void BabyPhoneSoundController::OnEnable() {
    // The flags are indexed by section, so section must be 0 to 7.
    auto& first = FirstTimeOpening[static_cast<std::size_t>(section)];
    if (first) {
        first = false;
        return;
    }
    IsRandomClick = true;
    RandomValue = _soundUIHeadList.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_soundUIHeadList.size()));
    ShowChosen();
    StartAutoTap();
}

void BabyPhoneSoundController::OnDisable() {
    StopAllCoroutines();
    // A looping clip does not end by itself, so stopping the coroutines is not enough to silence
    // it.
    if (Loops() && _selectedAnimalAudioSource) _selectedAnimalAudioSource->Stop();
}

void BabyPhoneSoundController::StartAutoTap() { StartCoroutine(AutoTap()); }

engine::Routine BabyPhoneSoundController::AutoTap() {
    co_await engine::Wait::Seconds(BabyPhoneTable::AutoTapDelay(section));
    // Read before the tap, because the tap's handler can change the tutorial's state and the
    // locked icons must still be released. No wait may come between the tap and the release, as
    // the handler stops all coroutines, this one included.
    const bool tutorial = BabyPhoneGameController::TutorialOn();
    if (RandomValue >= 0 && RandomValue < static_cast<int>(_soundUIHeadList.size())) {
        if (engine::GameObject* icon = _soundUIHeadList[static_cast<std::size_t>(RandomValue)].Get())
            // Invoked as a tap would, also while the tutorial keeps the icons switched off.
            if (auto* button = icon->GetComponent<engine::Button>()) button->OnClick().Invoke();
    }
    if (tutorial) ChangeContactButtonState(true);
}

void BabyPhoneSoundController::OnSoundIconClicked(const BabyPhoneSoundDataContainer& data) {
    // Also cancels an automatic tap still waiting, so a child who taps first is not interrupted by
    // it.
    StopAllCoroutines();
    // The first tap after the page opens, automatic or not, skips Click; later ones call it.
    if (!IsRandomClick) BabyPhoneGameController::Click();
    IsRandomClick = false;
    if (_selectedAnimalAudioSource) {
        _selectedAnimalAudioSource->Stop();
        _selectedAnimalAudioSource->SetClip(data.SoundClip);
    }
    if (_selectedAnimalImage) _selectedAnimalImage->SetSprite(data.DisplayImage ? data.DisplayImage : data.Icon);
    if (titleText) titleText->SetText(data.Id);
    BabyPhoneGameController::MarkUsed();
    switch (section) {
        case BabyPhoneTable::kAmbientSounds:
            StartCoroutine(LoopAfterVoice());
            break;
        // Animals wait before the first sound and pulse at each repeat; the default sections start
        // as soon as the voice ends and pulse once, at the tap.
        case BabyPhoneTable::kAnimalSounds:
            StartCoroutine(Repeat(loopCount, BabyPhoneTable::kAnimalVoiceWait));
            break;
        default:
            StartCoroutine(Repeat(loopCount, 0));
            Pulse();
            break;
    }
}

bool BabyPhoneSoundController::VoicePlaying() const { return voiceSource && voiceSource->IsPlaying(); }

// Plays the clip n times, and not at all for n of 0 or less. With n 2, firstWait 1.5, a 0.5 s
// voice and a 1 s clip, the sounds start about 1.5 s and 3.5 s after the tap.
engine::Routine BabyPhoneSoundController::Repeat(int n, double firstWait) {
    if (firstWait > 0) co_await engine::Wait::Seconds(firstWait);
    // The name is said first, then the sound.
    if (VoicePlaying()) co_await engine::Wait::While([this] { return VoicePlaying(); });
    const bool pulseEach = section == BabyPhoneTable::kAnimalSounds;
    while (n > 0) {
        PlaySound();
        if (pulseEach) Pulse();
        // Without a source or clip this wait ends at once, and the loop just runs through its
        // pauses.
        co_await engine::Wait::While(
            [this] { return _selectedAnimalAudioSource && _selectedAnimalAudioSource->IsPlaying(); });
        co_await engine::Wait::Seconds(BabyPhoneTable::kBetweenRepeats);
        --n;
    }
}

engine::Routine BabyPhoneSoundController::LoopAfterVoice() {
    if (VoicePlaying()) co_await engine::Wait::While([this] { return VoicePlaying(); });
    // Once looping, the sound goes on until the next tap or OnDisable stops it.
    if (_selectedAnimalAudioSource) _selectedAnimalAudioSource->SetLoop(true);
    PlaySound();
}

void BabyPhoneSoundController::PlaySound() {
    if (!_selectedAnimalAudioSource || !_selectedAnimalAudioSource->Clip()) return;
    _selectedAnimalAudioSource->Play();
    // Counts starts with a real clip only; a looping sound counts once however long it runs.
    ++soundPlays_;
}

void BabyPhoneSoundController::Pulse() {
    if (!_selectedAnimalImage) return;
    engine::Transform* picture = _selectedAnimalImage->GetTransform();
    const float s = BabyPhoneTable::kPulseScale;
    // A pulse may still be growing, so it is killed and the scale reset to 1 before the next. The
    // picture then grows to 1.2 in 0.3 s and shrinks back in another 0.3 s.
    pulse_.Kill();
    picture->SetLocalScale({1, 1, 1});
    pulse_ = engine::TransformTweens::Scale(picture, {s, s, s}, BabyPhoneTable::kPulseLeg);
    pulse_.OnComplete([ref = engine::Ref<engine::Transform>(picture)] {
        if (ref) engine::TransformTweens::Scale(ref.Get(), {1, 1, 1}, BabyPhoneTable::kPulseLeg);
    });
}

void BabyPhoneSoundController::ChangeContactButtonState(bool flag) {
    if (!_containerTransform) return;
    for (int i = 0; i < _containerTransform->ChildCount(); ++i)
        if (auto* button = _containerTransform->GetChild(i)->GetGameObject()->GetComponent<engine::Button>())
            button->SetInteractable(flag);
}

// Matches the icon objects' names, not the data ids, and goes on after a match, so icons sharing a
// name are all enabled.
void BabyPhoneSoundController::EnableThisButton(const std::string& btnName) {
    if (!_containerTransform) return;
    for (int i = 0; i < _containerTransform->ChildCount(); ++i) {
        engine::GameObject* child = _containerTransform->GetChild(i)->GetGameObject();
        if (child->Name() != btnName) continue;
        if (auto* button = child->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
}
