/*
 * Plays a scene's tagged clips as one-shots through a single source on this object. A play call
 * checks the saved Sound switch, looks the tag up in audioData and hands the clip to the source,
 * which is found or added on first need. TriggerAudio runs DetectAudio first and can report
 * completion, while PlayAudioByTag applies the record's volume and stays quiet in one named scene.
 * The voice-over table is static, so it is shared by all controllers and outlasts a scene.
 */
#include "ui/audio/AudioController.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioComponentData.h"

namespace {

// The tracing game speaks its own strokes; tagged effects would talk over them.
constexpr const char* kSceneWithoutTaggedEffects = "TracingGame";

// False when there is no current scene manager, so tagged effects are then allowed.
bool ActiveSceneIs(const char* name) {
    auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == name;
}

}  // namespace

// Looks at the saved record on each call, so a flipped switch counts from the next play. With no
// manager the layer is on.
bool AudioController::IsLayerOn(EAudioLayer layer) {
    auto* manager = LocalDataManager::Instance();
    if (!manager) return true;
    const bool* on = manager->SaveData().AudioLayerToggle.Find(layer);
    return !on || *on;
}

engine::AudioSource* AudioController::GetAudioSource() {
    if (!_audioSource) _audioSource = engine::AudioSource::FindOrAddQuiet(*GetGameObject());
    return _audioSource.Get();
}

void AudioController::TriggerAudio(const std::string& audioName, std::function<void()> onComplete) {
    engine::Log::AppError("Currently Playing audio Name : " + audioName);
    // Comes before the switch and the tag are checked, so it takes effect even for a trigger that
    // then plays nothing.
    DetectAudio();
    const AudioComponent* record = audioData ? audioData->GetAudioComponent(audioName) : nullptr;
    const bool found = record && !record->CustomTriggerTag.empty() && record->ClipToPlay;
    if (IsLayerOn(EAudioLayer::Sound) && found) {
        // Uses the volume the source already has; the record's own Volume is read in
        // PlayAudioByTag.
        GetAudioSource()->PlayOneShot(record->ClipToPlay);
        if (onComplete) {
            // Dropped with this scene's controller, so a scene left mid-clip runs no stale continuation.
            engine::TweenManager::Current().DelayedCall(record->ClipToPlay->Length(), *this, std::move(onComplete));
        }
        return;
    }
    engine::Log::AppError("Currently Playing audio Name : Audio File Is Not there");
    // Runs before TriggerAudio returns, so a caller that chains its next step on the completion
    // still moves on when there is no sound. Callers must be ready for the callback to arrive
    // inside their own call.
    if (onComplete) onComplete();
}

void AudioController::TriggerAudio(const std::string& tag) { TriggerAudio(tag, nullptr); }

void AudioController::PlayAudioByTag(const std::string& audioName) {
    engine::Log::AppError("Currently Playing audio Name : " + audioName);
    if (!IsLayerOn(EAudioLayer::Sound) || ActiveSceneIs(kSceneWithoutTaggedEffects)) return;
    const AudioComponent* record = audioData ? audioData->GetAudioComponent(audioName) : nullptr;
    if (!record || record->CustomTriggerTag.empty() || !record->ClipToPlay) return;
    engine::AudioSource* source = GetAudioSource();
    // A record volume of 0.5 is used as it is, while 0 or a negative one becomes 1 and so cannot
    // mute the clip.
    source->SetVolume(record->Volume > 0 ? record->Volume : 1.0f);
    source->PlayOneShot(record->ClipToPlay);
}

// The callback runs immediately after the stop, within this call.
void AudioController::StopAudio(std::function<void()> onComplete) {
    GetAudioSource()->Stop();
    if (onComplete) onComplete();
}

void AudioController::StopAudio() { StopAudio(nullptr); }

double AudioController::GetAudioLength(const std::string& audioName) const {
    const AudioComponent* record = audioData ? audioData->GetAudioComponent(audioName) : nullptr;
    // Applies the same tests to the record as PlayAudioByTag, so a tag whose clip is empty also
    // gives 0. The switch is not consulted: a length is returned even with sound off.
    if (!record || record->CustomTriggerTag.empty() || !record->ClipToPlay) return 0;
    return record->ClipToPlay->Length();
}

bool AudioController::IsPlaying() { return GetAudioSource()->IsPlaying(); }

void AudioController::DetectAudio() {
    if (!audioData) return;
    const auto& records = audioData->AudioFiles();
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (!records[i].CustomTriggerTag.empty()) GetAudioSource()->Stop();
    }
}

std::shared_ptr<const engine::AudioClip> AudioController::VoiceOr(const std::string& tag,
                                                                  std::shared_ptr<const engine::AudioClip> standIn) {
    const auto it = AudioClips.find(tag);
    return it != AudioClips.end() && it->second ? it->second : standIn;
}
