#pragma once

#include <functional>
#include <memory>

#include "VideoBackend.h"

namespace engine {

class World;

// The world's video service: makes the back-end a video player plays through. Without a test's factory
// that is libmpv, with sound unless the app's sound device runs on SDL's "dummy" driver (headless runs,
// tests, no sound card). Sound goes to libmpv's own output, muted by the player while the Sound switch is off.
//
// Switches read: SDL_AUDIODRIVER.
class VideoSystem {
public:
    using Factory = std::function<std::unique_ptr<VideoBackend>()>;

    explicit VideoSystem(World& /*world*/) {}

    // Tests put a double in place; an empty factory brings libmpv back.
    void UseFactory(Factory factory) { factory_ = std::move(factory); }
    std::unique_ptr<VideoBackend> Create();

private:
    Factory factory_;
};

}  // namespace engine
