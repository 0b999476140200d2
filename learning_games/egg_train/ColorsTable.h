#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Egg-train colours' palette, places and timings. Distances are canvas units; where the game thinks in
// world units (the drop range, the lift over a slot) they count 100 canvas units each.
struct ColorsTable {
    static constexpr const char* kActivityId = "color_sorting";
    static constexpr int kBannerSize = 0;
    static constexpr int kBannerPosition = 0;
    // The back road is the sorting screens' own: no banner to hide and no spent time.
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{kBannerSize, kBannerPosition},
                                              false,       ActivityProfile::BackTarget::PreviousScene,
                                              false,       false};

    struct Paint {
        const char* name;  // also the sound tag of its spoken name
        engine::Color colour;
    };
    static constexpr std::array<Paint, 6> kPalette{{{"Red", {0.92f, 0.22f, 0.22f, 1}},
                                                    {"Blue", {0.20f, 0.45f, 0.95f, 1}},
                                                    {"Yellow", {1.00f, 0.85f, 0.15f, 1}},
                                                    {"Green", {0.25f, 0.75f, 0.30f, 1}},
                                                    {"Orange", {1.00f, 0.55f, 0.10f, 1}},
                                                    {"Purple", {0.60f, 0.30f, 0.85f, 1}}}};

    // The scene's canvas and where the track and the eggs lie on it, from its centre. Landscape blends width and
    // height on the 1280 x 720 reference; a portrait screen shows a canvas as wide as the train, with the track low
    // on a deep meadow, bigger eggs in the open sky above and bigger buttons, so all stay finger-sized.
    struct Layout {
        engine::Vector2 reference;
        float match;
        float trackY;
        float grassHeight;
        float eggRowY;
        int eggPixels;
        float eggSpacing;
        float buttonScale;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .match = 0.5f,
                                       .trackY = -215,
                                       .grassHeight = 180,
                                       .eggRowY = 170,
                                       .eggPixels = 130,
                                       .eggSpacing = 300,
                                       .buttonScale = 1};
    static constexpr Layout kPortrait{.reference = {1200, 2133},
                                      .match = 0,
                                      .trackY = -600,
                                      .grassHeight = 500,
                                      .eggRowY = 20,
                                      .eggPixels = 200,
                                      .eggSpacing = 340,
                                      .buttonScale = 1.55f};

    static constexpr int TOTAL_EGGS = 3;
    static constexpr int TOTAL_STAGES = 3;

    static constexpr double kPopUpDelay = 0.1;
    static constexpr double kEggGap = 0.75;
    static constexpr double kEggGrowSeconds = 0.5;
    static constexpr double kNextButtonDelay = 1.0;
    static constexpr double kSettleTurnSeconds = 0.5;
    static constexpr float kSettleScale = 0.8f;
    static constexpr double kSettleMoveSeconds = 0.4;
    static constexpr double kSettleDropAt = 0.4;
    static constexpr float kSettleLift = 200;
    static constexpr double kStageDelay = 0.5;
    static constexpr double kCheerDelay = 1.0;
    static constexpr double kInterstitialDelay = 3.8;
    static constexpr double kTrainSeconds = 3.0;
    static constexpr double kBackDelay = 0.2;
    static constexpr double kDragSoundRepeat = 4.7;
    static constexpr double kEyeDelay = 2.0;
    static constexpr double kHandSeconds = 2.0;
    static constexpr float kDropRange = 100;
    static constexpr float kWheelTurn = -360;

    static constexpr float kOffScreenX = -1900;
    static constexpr float kStartX = 1900;
};
