#pragma once

#include <functional>
#include <memory>

#include "VideoBackend.h"

namespace engine {

class World;

// The world's video service: makes the back-end a video player plays through. Without a test's factory
// that is libmpv, with sound unless SDL's audio driver is "dummy" (headless runs and tests).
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
