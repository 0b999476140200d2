#pragma once

#include <cstdint>

namespace engine {

// Names one hook added to a world (a frame-phase or shutdown hook), so it can be removed again. Its own
// header, so a service can keep one without pulling the whole world in.
using WorldHookId = std::uint64_t;

}  // namespace engine
