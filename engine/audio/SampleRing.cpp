/*
 * Passes samples between threads with two counters that only grow: write minus read is the fill,
 * and a counter modulo the capacity is its slot. Each side stores its own counter with release
 * after copying, and the other loads it with acquire, so counted samples are complete.
 */
#include "SampleRing.h"

#include <algorithm>

namespace engine {

// One slot at least, since indices are taken modulo the size.
SampleRing::SampleRing(std::size_t capacity) : buffer_(std::max<std::size_t>(capacity, 1)) {}

std::size_t SampleRing::Write(std::span<const float> samples) {
    const std::size_t write = writeIndex_.load(std::memory_order_relaxed);
    const std::size_t read = readIndex_.load(std::memory_order_acquire);
    // Capacity 8, write 10, read 5: three more fit, in slots 2 to 4.
    const std::size_t count = std::min(samples.size(), buffer_.size() - (write - read));
    for (std::size_t i = 0; i < count; ++i) buffer_[(write + i) % buffer_.size()] = samples[i];
    writeIndex_.store(write + count, std::memory_order_release);
    return count;
}

std::size_t SampleRing::Read(std::span<float> out) {
    const std::size_t read = readIndex_.load(std::memory_order_relaxed);
    const std::size_t write = writeIndex_.load(std::memory_order_acquire);
    const std::size_t count = std::min(out.size(), write - read);
    for (std::size_t i = 0; i < count; ++i) out[i] = buffer_[(read + i) % buffer_.size()];
    readIndex_.store(read + count, std::memory_order_release);
    return count;
}

std::size_t SampleRing::Available() const {
    return writeIndex_.load(std::memory_order_acquire) - readIndex_.load(std::memory_order_acquire);
}

}  // namespace engine
