#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

// Small generated sounds (sine notes with soft edges), so the app's built-in sounds need no files.
class SoundSynth {
public:
    struct Note {
        double frequency;  // 0 is a rest
        double beats;
    };

    static constexpr int kSampleRate = 22050;

    static std::shared_ptr<const engine::AudioClip> Melody(std::string name, std::span<const Note> notes,
                                                           double secondsPerBeat, float amplitude);
    // A short bright blip, the common tap sound.
    static std::shared_ptr<const engine::AudioClip> Tap(std::string name = "Tap");
};
