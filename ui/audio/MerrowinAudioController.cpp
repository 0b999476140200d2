/*
 * Plays the sounds of games and menus through six audio sources, each with its own role. Effects
 * look up a position in audioData and play as one-shots on uiClick or commonAudios, while praise
 * and narration silence each other before they start. The cached IsSound and IsMusic decide
 * whether a call is heard, so a changed switch has no effect here until UpdateSettings runs.
 * Create wires up a ready controller with generated clips.
 */
#include "ui/audio/MerrowinAudioController.h"

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "ui/audio/AudioController.h"

namespace {

// Gives the source its own child object, with play on awake off so that it stays silent until a
// method of the controller plays it.
engine::AudioSource* AddSource(engine::Transform* parent, const char* name, bool loop) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    return source;
}

void StopIfPlaying(engine::AudioSource* source) {
    if (source && source->IsPlaying()) source->Stop();
}

}  // namespace

MerrowinAudioController* MerrowinAudioController::Create(engine::Transform* parent) {
    auto* object = engine::GameObject::Create("MerrowinAudioController", parent);
    // Kept inactive until the sources and clip lists are set, so the controller is activated with
    // its fields already filled.
    object->SetActive(false);
    auto* controller = object->AddComponent<MerrowinAudioController>();
    engine::Transform* at = object->GetTransform();
    controller->backgroundMusic = AddSource(at, "backgroundMusic", true);
    controller->uiClick = AddSource(at, "uiClick", false);
    controller->rewardSound = AddSource(at, "rewardSound", false);
    controller->commonAudios = AddSource(at, "commonAudios", false);
    controller->rightOrWrong = AddSource(at, "rightOrWrong", false);
    controller->GameNarration = AddSource(at, "GameNarration", false);
    controller->audioData = AudioClipData::Generated();
    controller->uiMusicClipData = UIMusicClip::Generated();
    if (const ClipDetails* menu = controller->uiMusicClipData->GetResource().Find(SubActivities::NONE)) {
        controller->backgroundMusic->SetClip(menu->_backgroundMusic);
        controller->uiClick->SetClip(menu->_uiTaps);
    }
    object->SetActive(true);
    return controller;
}

void MerrowinAudioController::AwakeChild() { UpdateSettings(); }

void MerrowinAudioController::Start() { UpdateSettings(); }

// Refreshes only the cache: a sound or tune already playing goes on until another call stops it.
void MerrowinAudioController::UpdateSettings() {
    IsSound = AudioController::IsLayerOn(AudioController::EAudioLayer::Sound);
    IsMusic = AudioController::IsLayerOn(AudioController::EAudioLayer::Music);
}

// A missing list and an empty position end alike, in nullptr and an error line, so callers need
// just one check.
std::shared_ptr<const engine::AudioClip> MerrowinAudioController::ListClip(int position) const {
    auto clip = audioData ? audioData->ClipAt(position) : nullptr;
    if (!clip) engine::Log::Error("MerrowinAudioController: no clip at position " + std::to_string(position));
    return clip;
}

void MerrowinAudioController::PlayOnce(const ListSound& sound, bool evenWithSoundOff) {
    // Checked before the lookup, so a muted call logs nothing about a missing clip.
    if (!IsSound && !evenWithSoundOff) return;
    engine::AudioSource* source = (sound.onUiClick ? uiClick : commonAudios).Get();
    auto clip = ListClip(sound.position);
    // A one-shot rather than SetClip, so uiClick keeps the tap that PlayClickSound plays.
    if (source && clip) source->PlayOneShot(std::move(clip));
}

void MerrowinAudioController::PlayDropSound() { PlayOnce(kDropSound); }
void MerrowinAudioController::PlayCheerUp() { PlayOnce(kCheerUp); }
void MerrowinAudioController::PlayStarEffect() { PlayOnce(kStarEffect); }
void MerrowinAudioController::PlaySubMenuPopup() { PlayOnce(kSubMenuPopup); }
void MerrowinAudioController::PlayClapSound() { PlayOnce(kClapSound); }
void MerrowinAudioController::PlayAutoScrollSound() { PlayOnce(kAutoScrollSound); }
void MerrowinAudioController::PlayDragSound() { PlayOnce(kDragSound); }
void MerrowinAudioController::PlayVehicleMoving() { PlayOnce(kVehicleMoving); }
void MerrowinAudioController::PlayMenuSound() { PlayOnce(kMenuSound, true); }
void MerrowinAudioController::PlayBallonTapSound() { PlayOnce(kBallonTapSound); }
void MerrowinAudioController::PlaySparkle() { PlayOnce(kSparkle); }
void MerrowinAudioController::PlayTimerComplete() { PlayOnce(kTimerComplete); }
void MerrowinAudioController::PlayTimerProgress() { PlayOnce(kTimerProgress); }
void MerrowinAudioController::PouringSound() { PlayOnce(kPouringSound); }
void MerrowinAudioController::PlayHopscapeAudioClip() { PlayOnce(kHopscapeAudioClip); }
void MerrowinAudioController::PlayWeDidIt() { PlayOnce(kWeDidIt); }
void MerrowinAudioController::PlayCarHonk() { PlayOnce(kCarHonk); }
void MerrowinAudioController::PlayBikeHonk() { PlayOnce(kBikeHonk); }

void MerrowinAudioController::PlayCharecterExpression() {
    if (!IsSound) return;
    // The upper bound is one past the last position: first 27 and count 3 give Range(27, 30).
    const int position =
        engine::Random::Range(kCharecterExpressionFirst, kCharecterExpressionFirst + kCharecterExpressionCount);
    PlayOnce(ListSound{position, true});
}

// Loops as the source's own clip until StopCommonAudio ends it, unlike the one-shot effects that
// share commonAudios.
void MerrowinAudioController::PlayBirthdaySound() {
    engine::AudioSource* source = commonAudios.Get();
    if (!IsSound || !source) return;
    auto clip = ListClip(kBirthdaySound);
    if (!clip) return;
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    source->Play();
}

void MerrowinAudioController::StopCommonAudio() {
    engine::AudioSource* source = commonAudios.Get();
    if (!source || !source->IsPlaying()) return;
    // Undoes what PlayBirthdaySound set, so neither its clip nor its looping stays on the source
    // shared with the one-shots.
    source->SetClip(nullptr);
    source->SetLoop(false);
    source->Stop();
}

void MerrowinAudioController::PlayClickSound() {
    engine::AudioSource* source = uiClick.Get();
    if (!IsSound || !source) return;
    // Rewinds first, so a quick second tap is heard from its beginning.
    source->SetTime(0);
    source->Play();
}

void MerrowinAudioController::PlayRewardSound() {
    if (auto* source = rewardSound.Get(); IsSound && source) source->Play();
}

// Shared by praise and try-again. Narration and the previous voice stop even when sound is off,
// but the counter moves only with sound on, and it moves before the clip is looked up, so a
// missing clip still uses up a turn.
void MerrowinAudioController::PlayFeedback(int first, int count, int& counter, bool onOddCounts) {
    StopIfPlaying(GameNarration.Get());
    const int position = engine::Random::Range(first, first + count);
    engine::AudioSource* source = rightOrWrong.Get();
    StopIfPlaying(source);
    if (!IsSound) return;
    ++counter;
    auto clip = ListClip(position);
    if (!source || !clip) return;
    source->SetClip(std::move(clip));
    // With onOddCounts true, counts 1, 3 and 5 sound; with false, 2, 4 and 6 do. On a silent turn
    // the clip is still set but not played.
    if ((counter % 2 == 1) == onOddCounts) source->Play();
}

// Starting from a count of 0, the first right answer is praised and the second is silent.
void MerrowinAudioController::PlayRightAnswer() {
    PlayFeedback(kRightAnswerFirst, kRightAnswerCount, RightFeedBackCount, true);
}

// The other parity: the first wrong answer passes in silence and the second gets a voice.
void MerrowinAudioController::PlayWrongAnswer() {
    PlayFeedback(kWrongAnswerFirst, kWrongAnswerCount, WrongFeedBackCount, false);
}

// Uses the same source as praise and try-again, so the next answer cuts this clip off. With sound
// off it still stops whatever was being said.
void MerrowinAudioController::PlaySelectedAudio(std::shared_ptr<const engine::AudioClip> NewClip) {
    if (auto* narration = GameNarration.Get()) narration->Stop();
    engine::AudioSource* source = rightOrWrong.Get();
    if (!source) return;
    source->Stop();
    if (!IsSound) return;
    source->SetClip(std::move(NewClip));
    source->Play();
}

// Both voices are stopped before the sound switch and the clip are checked, so a call that plays
// nothing still silences them.
void MerrowinAudioController::PlayGameNarrationAudio(std::shared_ptr<const engine::AudioClip> clip) {
    StopIfPlaying(rightOrWrong.Get());
    engine::AudioSource* narration = GameNarration.Get();
    StopIfPlaying(narration);
    if (IsSound && clip && narration) narration->PlayOneShot(std::move(clip));
}

void MerrowinAudioController::StopGameNarrationAudio() { StopIfPlaying(GameNarration.Get()); }

// Passes true each time, so the cached IsMusic decides: on plays the music, off stops it.
void MerrowinAudioController::ToggleBackgroundMusic() { TurnBackgroundMusicONOFF(true); }

void MerrowinAudioController::TurnBackgroundMusicONOFF(bool status) {
    engine::AudioSource* music = backgroundMusic.Get();
    if (!music) return;
    // Needs both the request and the switch; asking for music while IsMusic is false stops it.
    if (status && IsMusic) {
        music->Play();
    } else {
        music->Stop();
    }
}

void MerrowinAudioController::ChangeAudioClips(std::shared_ptr<const engine::AudioClip> bgClip,
                                               std::shared_ptr<const engine::AudioClip> uiTap) {
    if (engine::AudioSource* music = backgroundMusic.Get(); music && bgClip) {
        const auto& current = music->Clip();
        // Compares names, not pointers, so another clip object with the same name doesn't restart
        // the tune.
        if (!current || current->Name() != bgClip->Name()) {
            music->SetClip(std::move(bgClip));
            // Starts the new tune if music is on, else leaves the source stopped with the clip
            // ready for a later call.
            TurnBackgroundMusicONOFF(IsMusic);
        }
    }
    // Independent of the music above: either argument may be null, which leaves that source's clip
    // as it was.
    if (engine::AudioSource* tap = uiClick.Get(); tap && uiTap) tap->SetClip(std::move(uiTap));
}

void MerrowinAudioController::ChangeAudioClipsFor(SubActivities activity) {
    if (!uiMusicClipData) return;
    if (const ClipDetails* record = uiMusicClipData->GetResource().Find(activity)) {
        ChangeAudioClips(record->_backgroundMusic, record->_uiTaps);
    }
}
