#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// The birthday song, the whole tune in waltz time on a music box over a soft bass and chords, rendered on
// the soundfont and cut to loop seamlessly; without the soundfont, the melody as plain tones.
class BirthdaySong {
public:
    static constexpr double kSecondsPerBeat = 0.42;
    // The pick-up beat and eight bars of three, and the two beats of rest before the next round's pick-up.
    static constexpr double kBeats = 27;

    static std::shared_ptr<const engine::AudioClip> Tune(std::string name = "BirthdaySong");
};
