#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

class AudioComponentData;

// The spoken colour names and the scene's other tagged sounds. The names are spoken into the content by the
// synthetic voice (content/voice_overs.json) and fetched when the scene opens; until they arrive, or when
// they cannot, a chime of the colour's own pitch stands in, named after the colour so its sound tag still
// finds it.
class ColorVoices {
public:
    static std::shared_ptr<const engine::AudioClip> Name(std::string_view colour, int index);
    // "colorsorting", "sorting", "OnClick", "Correct", "Cheer", "OnDragging" and the palette's names, each
    // tagged by its clip's name.
    static std::shared_ptr<const AudioComponentData> Tags(
        const std::vector<std::shared_ptr<const engine::AudioClip>>& names);
    static std::shared_ptr<const engine::AudioClip> TrainSound();
    // Where the content holds the colour's spoken name in the current language.
    static std::string VoiceUrl(std::string_view colour);
};
