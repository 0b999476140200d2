#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioComponentData;

// The clips of the wheels' tags: spoken names from the bundled content's voice-overs (the current
// language's fetched ones first), the instruments' notes and the sound groups' calls played on the
// General MIDI soundfont, the click and the strip's whoosh. Animal and vehicle calls are synthetic: short
// figures on instruments and the soundfont's effects (bird tweet, helicopter), never recordings.
class LearningWheelSounds {
public:
    static constexpr const char* kVoiceExtension = ".mp3";

    // Every tag of `tags` with the clip it plays; a tag without a clip is left out (silent).
    static std::shared_ptr<const AudioComponentData> For(const std::vector<std::string>& tags);

    // The spoken voice-over of a tag, nullptr when there is none.
    static std::shared_ptr<const engine::AudioClip> Voice(const std::string& tag);
    // The generated clip of an instrument item or a sound group item, nullptr for other tags or without
    // the soundfont (a plain tone then stands in for the calls).
    static std::shared_ptr<const engine::AudioClip> Generated(std::string_view tag);
    // The voice file of a tag in the bundled content: spaces become underscores.
    static std::string VoiceFile(std::string_view tag);
};
