#pragma once

#include <vector>

#include "ui/audio/ClipDetails.h"

// The music records of every activity.
class Clips {
public:
    std::vector<ClipDetails> clipList;

    // The first record of `activity`, or nullptr.
    const ClipDetails* Find(SubActivities activity) const;
};
