#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

// Small generated sounds (sine notes with soft edges), so the app's built-in sounds need no files; they stand
// in for the instrument sounds (InstrumentSounds) where the soundfont is missing.
class SoundSynth {
public:
    struct Note {
        double frequency;  // 0 is a rest
        double beats;
    };

    static constexpr int kSampleRate = 22050;

    static std::shared_ptr<const engine::AudioClip> Melody(std::string name, std::span<const Note> notes,
                                                           double secondsPerBeat, float amplitude);
    // The common tap sound: a wood block and marimba, or a short bright blip without the soundfont.
    static std::shared_ptr<const engine::AudioClip> Tap(std::string name = "Tap");
};
