#pragma once

// Builds the scene "BalloonPop": the menu area with its panorama and category buttons, and the game
// area with the rising balloons, the target, the option row and the caged animal on its rope.
class BalloonPopScene {
public:
    static constexpr const char* kName = "BalloonPop";
    static void Build();
};
