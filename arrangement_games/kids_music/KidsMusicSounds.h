#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// The instruments' notes, rendered from the General MIDI soundfont; without it each note is a plain tone at
// the key's pitch, so a key always sounds its note.
class KidsMusicSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Piano(int key);
    static std::shared_ptr<const engine::AudioClip> Guitar(int key);
    static std::shared_ptr<const engine::AudioClip> Xylophone(int key);
    static std::shared_ptr<const engine::AudioClip> Drum(int key);
};
