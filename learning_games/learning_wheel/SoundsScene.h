#pragma once

// Builds the scene "Sounds": the sounds wheel's four sound panels with next and previous buttons.
class SoundsScene {
public:
    static constexpr const char* kName = "Sounds";
    static void Build();
};
