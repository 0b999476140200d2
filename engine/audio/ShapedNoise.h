#pragma once

#include <memory>
#include <string>

#include "AudioClip.h"

namespace engine {

// Effects made of noise rather than notes (a whoosh, a pop, pouring, a rumble): white noise through a
// band-pass whose centre glides from one frequency to another, under a smooth swell and fade. The noise is
// seeded, so the same shape always gives the same clip. Needs no soundfont.
class ShapedNoise {
public:
    struct Shape {
        double seconds = 0.3;
        double fromHz = 400;  // the band's centre at the start
        double toHz = 2500;   // and at the end, reached along an exponential glide
        double q = 1.5;       // higher is a narrower, more tonal band
        double attack = 0.4;  // the fraction of the length where the swell peaks
        double decay = 1.0;   // above 1 the fade after the peak falls faster
        double wobbleHz = 0;  // a slow wobble of the centre (pouring, an engine), 0 for none
        float peak = 0.4f;    // the loudest sample
        unsigned seed = 1;
    };

    static std::shared_ptr<const AudioClip> Make(std::string name, const Shape& shape);
};

}  // namespace engine
