/*
 * Keeps tagged clips in a plain list searched from the front, so a repeated tag is stored but the
 * earliest record answers for it.
 */
#include "ui/audio/AudioComponentData.h"

const AudioComponent* AudioComponentData::GetAudioComponent(const std::string& name) const {
    for (const auto& record : audioFiles) {
        // Points into the vector: a later AddClip may move the records, so use the pointer before
        // the list changes.
        if (record.CustomTriggerTag == name) return &record;
    }
    return nullptr;
}

std::string AudioComponentData::GetAudioNameTag(const std::string& audioName) const {
    const AudioComponent* record = GetAudioComponent(audioName);
    return record ? record->CustomTriggerTag : std::string();
}

void AudioComponentData::AddClip(std::string tag, std::shared_ptr<const engine::AudioClip> clip) {
    AudioComponent record;
    record.CustomTriggerTag = std::move(tag);
    record.PlayOnAwake = false;
    record.DoLoop = false;
    record.ClipToPlay = std::move(clip);
    audioFiles.push_back(std::move(record));
}
