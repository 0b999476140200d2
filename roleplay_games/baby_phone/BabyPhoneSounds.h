#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The phone's sounds, none of them recorded: the animals, the ring and the tunes on the General MIDI
// soundfont's instruments and effects (bird tweet, telephone ring, seashore), the ambient sounds of shaped
// noise and effects; plain tones stand in where the soundfont is missing.
class BabyPhoneSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Animal(const std::string& id);
    static std::shared_ptr<const engine::AudioClip> Ambient(const std::string& id);
    // A short bright run: each fruit, vegetable or colour has its own (by its place in its list).
    static std::shared_ptr<const engine::AudioClip> Fruit(int index);
    static std::shared_ptr<const engine::AudioClip> Vegetable(int index);
    static std::shared_ptr<const engine::AudioClip> Colour(int index);
    static std::shared_ptr<const engine::AudioClip> Emoji(int index);
    static std::shared_ptr<const engine::AudioClip> Ring();
    static std::vector<std::shared_ptr<const engine::AudioClip>> Tunes();
};
