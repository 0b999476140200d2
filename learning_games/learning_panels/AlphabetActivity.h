#pragma once

#include "learning_games/learning_panels/LearningWheelActivity.h"

// The alphabet panel: its items are labelled and renamed A, B, C... in child order, so each letter's
// voice is its name; at most 26 items get a letter.
class AlphabetActivity : public LearningWheelActivity {
public:
    static constexpr const char* kAlphabets = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

protected:
    void Start() override;
};
