#pragma once

// Builds the scene "BalloonPop".
class BalloonPopScene {
public:
    static constexpr const char* kName = "BalloonPop";
    static void Build();
};
