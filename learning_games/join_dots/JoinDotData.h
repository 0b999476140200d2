#pragma once

#include <vector>

#include "learning_games/join_dots/ActivityInfo.h"

// The dots' looks, one entry per state (the first entry of a state is used).
class JoinDotData {
public:
    std::vector<ActivityInfo> DotDetails;

    // The entry of `state`; nullptr when the table has none.
    ActivityInfo* Find(Dot::State state);
    // Applies the state's look to a dot; Idle takes a new random colour each time.
    void SetImageProperties(Dot& dot, Dot::State state, engine::TweenHandle& scale, engine::TweenHandle& punch);
};
