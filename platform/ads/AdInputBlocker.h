#pragma once

#include <cstdint>

#include "AdsNetwork.h"
#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

// Keeps taps from reaching the scene while a full-screen ad shows, as the phone's ad activity covers the
// app: a pointer blocker on the world's input that asks the network. The network must outlive it.
class AdInputBlocker {
public:
    AdInputBlocker(engine::World& world, const AdsNetwork& ads);
    ~AdInputBlocker();
    AdInputBlocker(const AdInputBlocker&) = delete;
    AdInputBlocker& operator=(const AdInputBlocker&) = delete;

private:
    engine::World& world_;
    std::uint64_t hook_;
};

}  // namespace platform
