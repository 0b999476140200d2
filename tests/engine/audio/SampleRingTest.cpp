/*
 * Checks that a fixed-size sample queue hands everything on in order, first on one thread with
 * hand-counted values, then with one writer and one reader running together. Both calls return how
 * many samples they moved, which may be fewer than asked.
 */
#include "engine/audio/SampleRing.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::SampleRing;

TEST(SampleRingTest, KeepsOrderAcrossTheWrapAndRefusesOverflow) {
    SampleRing ring(5);
    const std::vector<float> first{1, 2, 3, 4};
    EXPECT_EQ(ring.Write(first), 4u);
    std::vector<float> out(3);
    EXPECT_EQ(ring.Read(out), 3u);
    EXPECT_EQ(out, (std::vector<float>{1, 2, 3}));
    const std::vector<float> second{5, 6, 7, 8, 9};
    // One sample is still unread, so 4 of the 5 places are free and the 9 is refused.
    EXPECT_EQ(ring.Write(second), 4u) << "only what fits";
    EXPECT_EQ(ring.Available(), 5u);
    std::vector<float> rest(8, -1);
    EXPECT_EQ(ring.Read(rest), 5u);
    EXPECT_EQ(rest, (std::vector<float>{4, 5, 6, 7, 8, -1, -1, -1}));
    EXPECT_EQ(ring.Read(rest), 0u);
}

TEST(SampleRingTest, WriterAndReaderThreadsSeeEverySampleOnce) {
    SampleRing ring(64);
    constexpr int kCount = 200000;
    std::vector<float> received;
    received.reserve(kCount);
    std::thread reader([&] {
        std::vector<float> block(17);
        while (static_cast<int>(received.size()) < kCount) {
            const std::size_t got = ring.Read(block);
            received.insert(received.end(), block.begin(), block.begin() + static_cast<long>(got));
            if (got == 0) std::this_thread::yield();
        }
    });
    int next = 0;
    while (next < kCount) {
        std::vector<float> block;
        for (int i = 0; i < 13 && next + i < kCount; ++i) block.push_back(static_cast<float>(next + i));
        const std::size_t taken = ring.Write(block);
        // Moves on only by what was accepted, so refused samples are offered again in the next
        // block.
        next += static_cast<int>(taken);
        if (taken == 0) std::this_thread::yield();
    }
    // The reader thread fills the vector, so it must finish before this thread looks inside.
    reader.join();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(received[static_cast<std::size_t>(i)], static_cast<float>(i));
}

}  // namespace
