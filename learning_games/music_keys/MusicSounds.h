#pragma once

#include <memory>
#include <string>

#include "engine/audio/InstrumentSynth.h"

namespace engine {
class AudioClip;
}

class AudioComponentData;

// The notes, tunes and tagged sounds of music keys, rendered on the soundfont's instruments; without it each
// note is a plain tone at the key's pitch, so a key always sounds its note.
class MusicSounds {
public:
    static constexpr int kTunes = 3;

    static std::shared_ptr<const engine::AudioClip> Key(engine::InstrumentSynth::Instrument instrument, int key);
    static std::shared_ptr<const engine::AudioClip> Tune(int tune);
    // "Music", "Piano", "Xylo", "Drum" and "OnClick".
    static std::shared_ptr<const AudioComponentData> Tags();
};
