#pragma once

// Builders of the two scenes before the main menu. "PreSplash" holds the splash loader; "Splash" holds
// the start-up component with its start-up sound and its scene's sounds (the "logo" clip), and the poster
// sequence of both editions, which starts the start-up and outlives the scene.
class StartupScenes {
public:
    static constexpr const char* kPreSplash = "PreSplash";
    static constexpr const char* kSplash = "Splash";
    static constexpr double kLogoSeconds = 2.0;

    static void BuildPreSplash();
    static void BuildSplash();
};
