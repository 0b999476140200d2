#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

// How a stand-in answers: through the world's main-thread queue, so an answer never runs inside the call
// that asked for it. Delayed answers wait on the clock's unscaled time (simulated in tests). Answers still
// queued when the stand-in dies are dropped, never run on a dead object. Main thread only.
class MainThreadPoster {
public:
    explicit MainThreadPoster(engine::World& world);
    ~MainThreadPoster();
    MainThreadPoster(const MainThreadPoster&) = delete;
    MainThreadPoster& operator=(const MainThreadPoster&) = delete;

    engine::World& World() const { return world_; }

    // Runs at the start of the next frame.
    void Post(std::function<void()> action);
    // Runs on the first frame at least `seconds` of unscaled time from now; at once means the next frame.
    void PostAfter(double seconds, std::function<void()> action);
    // Delayed answers not yet handed to the queue.
    std::size_t Waiting() const { return timed_.size(); }

private:
    struct Timed {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };
    void ReleaseDue();

    engine::World& world_;
    std::shared_ptr<char> alive_;
    std::vector<Timed> timed_;
    std::uint64_t nextOrder_ = 0;
    engine::WorldHookId hook_ = 0;
};

}  // namespace platform
