#pragma once

// Builds the scene "Colors", the egg-train colours.
class ColorsScene {
public:
    static constexpr const char* kName = "Colors";
    static void Build();
};
