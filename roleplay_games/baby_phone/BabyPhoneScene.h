#pragma once

// Builds the scene "BabyPhoneMain": a toy phone with its home screen of eight section icons, the section
// pages inside its screen, the home and music buttons on its body, the game overlay and the tutorial hand.
// Landscape holds the phone sideways, portrait upright.
class BabyPhoneScene {
public:
    static constexpr const char* kName = "BabyPhoneMain";
    static void Build();
};
