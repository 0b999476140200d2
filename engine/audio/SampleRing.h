#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// A fixed-size queue of float samples for exactly one writer thread (the main thread) and one reader
// thread (the device callback). No locks: each side owns one index.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacity);

    // Writer side: copies as much of `samples` as fits; returns how many were taken.
    std::size_t Write(std::span<const float> samples);
    // Reader side: fills `out` from the front; returns how many were read.
    std::size_t Read(std::span<float> out);

    std::size_t Available() const;
    std::size_t Capacity() const { return buffer_.size(); }

private:
    std::vector<float> buffer_;
    std::atomic<std::size_t> readIndex_{0};
    std::atomic<std::size_t> writeIndex_{0};
};

}  // namespace engine
