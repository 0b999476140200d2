// The learning games' shuffle: a forward Fisher-Yates over the game's own generator.
#include "learning_games/shell/Randomize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

namespace {

TEST(RandomizeTest, NoneOrOneItemStaysAsItIs) {
    std::mt19937 generator(1);
    std::vector<int> none;
    Randomize(none, generator);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    Randomize(one, generator);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(RandomizeTest, TwoItemsSwapAboutHalfTheTime) {
    std::mt19937 generator(20);
    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int run = 0; run < kRuns; ++run) {
        std::array<int, 2> items{1, 2};
        Randomize(std::span<int>(items), generator);
        if (items[0] == 2) ++swapped;
    }
    EXPECT_NEAR(swapped / static_cast<double>(kRuns), 0.5, 0.03);
}

// A shuffle that draws j from the whole array at every step keeps the items but favours some orders;
// the forward shuffle makes each of the six orders of three items equally likely.
TEST(RandomizeTest, EveryOrderOfThreeItemsIsEquallyLikely) {
    std::mt19937 generator(5);
    std::map<std::vector<char>, int> seen;
    constexpr int kRuns = 12000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<char> items{'a', 'b', 'c'};
        Randomize(items, generator);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count / static_cast<double>(kRuns), 1.0 / 6.0, 0.015) << std::string(order.begin(), order.end());
    }
}

TEST(RandomizeTest, TheSameSeedGivesTheSameOrder) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    std::mt19937 first(99);
    std::mt19937 second(99);
    Randomize(a, first);
    Randomize(b, second);
    EXPECT_EQ(a, b);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
