#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "learning_games/shadow_match/ShadowItem.h"
#include "learning_games/shell/Randomize.h"

// The shadow-match catalogue. Its sprites must be distinct: a round never shows one picture twice.
class MatchingData {
public:
    static constexpr std::size_t kRoundSize = 4;

    std::vector<ShadowItem> matchItems;

    int GetCount() const { return static_cast<int>(matchItems.size()); }

    // The items from `start` on, in random order, the first four of them (fewer when fewer remain; none
    // for a start past the end).
    template <class Generator>
    std::vector<ShadowItem> GetRandomFourShadowItem(int start, Generator& generator) const {
        if (start < 0 || start >= GetCount()) return {};
        std::vector<ShadowItem> items(matchItems.begin() + start, matchItems.end());
        Randomize(items, generator);
        items.resize(std::min(items.size(), kRoundSize));
        return items;
    }
};
