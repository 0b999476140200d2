#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// The menu's tune: a cheerful C-major phrase with bass, chords and a light beat on the General MIDI
// soundfont's instruments. Each mood keeps the tune and changes its instruments. The clip is exactly the
// phrase long and loops seamlessly (notes ringing past its end sound over its start). Without the
// soundfont it is the phrase as plain generated notes.
class MenuMusic {
public:
    enum class Mood { Menu, Lively, Calm };
    static constexpr double kBeats = 32;

    static std::shared_ptr<const engine::AudioClip> Tune(std::string name, double secondsPerBeat, Mood mood);
};
