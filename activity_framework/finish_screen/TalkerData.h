#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The talker's praise and try-again clips, set on the talker in the scene that holds it.
class TalkerData {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> correctAudioClips;
    std::vector<std::shared_ptr<const engine::AudioClip>> inCorrectAudioClips;

    const std::vector<std::shared_ptr<const engine::AudioClip>>& CorrectAudioClips() const { return correctAudioClips; }
    const std::vector<std::shared_ptr<const engine::AudioClip>>& InCorrectAudioClips() const {
        return inCorrectAudioClips;
    }
};
