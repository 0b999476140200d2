#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/audio/AudioComponent.h"

// A scene's tagged clips. Tags are meant to be unique; a lookup takes the first match.
class AudioComponentData {
public:
    std::vector<AudioComponent> audioFiles;

    const std::vector<AudioComponent>& AudioFiles() const { return audioFiles; }

    // The first record whose tag equals `name` exactly (case-sensitive), or nullptr.
    const AudioComponent* GetAudioComponent(const std::string& name) const;
    // That record's tag, or the empty text.
    std::string GetAudioNameTag(const std::string& audioName) const;
    // Adds a one-shot record (not looping, not played on awake): how scene builders list their sounds.
    void AddClip(std::string tag, std::shared_ptr<const engine::AudioClip> clip);
};
