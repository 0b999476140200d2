#pragma once

// Builds the scene "Rainbow": clouds and a seven-band rainbow over a meadow, with the colour and music
// mode buttons.
class RainbowScene {
public:
    static constexpr const char* kName = "Rainbow";
    static void Build();
};
