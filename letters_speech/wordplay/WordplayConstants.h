#pragma once

#include <random>
#include <utility>
#include <vector>

// What the spelling game's parts share: the drop distance it was tuned with, and the in-place shuffle.
class WordplayConstants {
public:
    // Kept for the scene's tuning; the tiles use their own drag range.
    static constexpr float targetDistance = 1.0f;

    // For n from the last index down to 1, element n swaps with one drawn uniformly from 0 to n.
    template <class T>
    static std::vector<T>& ShuffledArray(std::vector<T>& items, std::mt19937& generator) {
        for (int n = static_cast<int>(items.size()) - 1; n >= 1; --n) {
            const int k = std::uniform_int_distribution<int>(0, n)(generator);
            std::swap(items[static_cast<std::size_t>(n)], items[static_cast<std::size_t>(k)]);
        }
        return items;
    }
};
