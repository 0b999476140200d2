#pragma once

#include "learning_games/shadow_match/MatchingData.h"

// Builds the scene "ShadowMatchActivity".
class ShadowMatchScene {
public:
    static constexpr const char* kName = "ShadowMatchActivity";
    static void Build();
    // The catalogue from the art kit: each picture, its silhouette and its voice tag.
    static MatchingData Catalogue();
};
