#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

class AudioComponentData;

// The spoken colour names and the scene's other tagged sounds. A colour speaks its voice-over where the
// current language has one; otherwise a chime of its own pitch stands in, named after the colour so its
// sound tag still finds it, with one log line per colour.
class ColorVoices {
public:
    static std::shared_ptr<const engine::AudioClip> Name(std::string_view colour, int index);
    // "colorsorting", "sorting", "OnClick", "Correct", "Cheer", "OnDragging" and every palette name.
    static std::shared_ptr<const AudioComponentData> Tags();
    static std::shared_ptr<const engine::AudioClip> TrainSound();
};
