#pragma once

#include <cstddef>
#include <random>
#include <span>
#include <utility>
#include <vector>

// The learning games' in-place shuffle, a forward Fisher-Yates: for i from 0 to n - 2 it swaps item i
// with item j, j uniform in [i, n). Each game brings its own generator, so a test can seed it.
template <class T, class Generator>
void Randomize(std::span<T> items, Generator& generator) {
    const std::size_t n = items.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, n - 1);
        std::swap(items[i], items[pick(generator)]);
    }
}

template <class T, class Generator>
void Randomize(std::vector<T>& items, Generator& generator) {
    Randomize(std::span<T>(items), generator);
}
