#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Clock;
}

namespace platform {

// One call a caller made on a stand-in: the method's name, its arguments and the frame it came in.
struct PlatformCall {
    std::string method;
    nlohmann::json args;
    long long frame = 0;
};

// The calls made on one stand-in, in order. Secrets (tokens) never go in here.
class CallLog {
public:
    void SetClock(const engine::Clock* clock) { clock_ = clock; }
    void Record(std::string method, nlohmann::json args = nlohmann::json::object());

    const std::vector<PlatformCall>& Calls() const { return calls_; }
    std::vector<PlatformCall> CallsTo(std::string_view method) const;
    std::size_t Count(std::string_view method) const;
    // The latest call to the method, or nullptr.
    const PlatformCall* Last(std::string_view method) const;
    void Clear() { calls_.clear(); }

private:
    const engine::Clock* clock_ = nullptr;
    std::vector<PlatformCall> calls_;
};

}  // namespace platform
