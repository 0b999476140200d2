#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions posted from any thread run on the main thread at the start of the next frame. This is the only
// way engine threads (audio, video, recogniser, service stand-ins) reach app code.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before the call; actions posted meanwhile wait for the next drain.
    void Drain();
    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
