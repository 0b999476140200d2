#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include <array>

#include "engine/math/Color.h"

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
