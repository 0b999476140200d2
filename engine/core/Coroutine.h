#pragma once

#include <cstdint>

namespace engine {

// The handle StartCoroutine returns: names one running routine so it can be stopped or waited for.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
