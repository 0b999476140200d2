#pragma once

// Builds the scene "ScratchingActivity".
class ScratchingActivityScene {
public:
    static constexpr const char* kName = "ScratchingActivity";
    static void Build();
};
