#pragma once

#include <cstdint>

#include "World.h"

namespace engine {

// A process-wide flag that belongs to the world it was set in: it reads true only while that world is the
// current one, so a later world in the same process (a second run, the next test) starts with it clear.
class WorldFlag {
public:
    WorldFlag() = default;
    WorldFlag(bool value) { *this = value; }
    WorldFlag& operator=(bool value) {
        world_ = value ? CurrentSerial() : 0;
        return *this;
    }
    operator bool() const { return world_ != 0 && world_ == CurrentSerial(); }

private:
    static std::uint64_t CurrentSerial() {
        const World* world = World::Current();
        return world ? world->Serial() : 0;
    }

    std::uint64_t world_ = 0;
};

}  // namespace engine
