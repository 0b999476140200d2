#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace com::Merrowin::KidsMusic {

// One note a key asks its manager to play.
struct KidsMusicData {
    std::shared_ptr<const engine::AudioClip> audioClip;
    // Always false in this game; the manager never loops a note.
    bool looping = false;
};

}  // namespace com::Merrowin::KidsMusic
