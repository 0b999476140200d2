#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Per-scene sounds looked up by tag. So far its layers (which the state record's audio switches are keyed
// by) and the clip table with clip lengths.
class AudioController : public engine::Component {
public:
    enum class EAudioLayer { Sound = 0, Music = 1 };

    struct AudioClipRecord {
        std::string tag;
        std::shared_ptr<const engine::AudioClip> clip;
    };

    // Set in the scene.
    std::vector<AudioClipRecord> AudioClips;

    // The current language's voice-overs by tag, filled by the configuration's voice-over fetch; an
    // entry is empty when its clip did not arrive. (The scene's own clip list above holds the name
    // AudioClips, so this app-wide table takes another.)
    static inline std::map<std::string, std::shared_ptr<const engine::AudioClip>> LocalizedAudioClips;
    // True once that fetch has run.
    static inline bool LocalizedAudioCached = false;

    // Seconds of the clip with that tag; 0 when there is none.
    double GetAudioLength(const std::string& audioName) const;
};
