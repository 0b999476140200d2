#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The rainbow's sounds, played on the soundfont's instruments (plain sine tones without it): each band's
// note at its key's frequency, the stand-ins of the spoken lines, the cloud sounds.
class RainbowSounds {
public:
    // The band's note: a vibraphone stroke that rings for about a second.
    static std::shared_ptr<const engine::AudioClip> Note(int band);
    // Until the colour's name arrives: two celesta strokes, the band's note and its octave.
    static std::shared_ptr<const engine::AudioClip> ColourStandIn(int band);
    // Until the mode words arrive: a rising run on the celesta (colours) or the piano (music).
    static std::shared_ptr<const engine::AudioClip> ModeStandIn(bool music);
    // A cloud's puff as it appears.
    static std::shared_ptr<const engine::AudioClip> Puff(int cloud);
    // What a tapped cloud may say.
    static std::vector<std::shared_ptr<const engine::AudioClip>> CloudSounds();
};
