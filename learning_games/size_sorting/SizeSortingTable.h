#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"
#include "learning_games/size_sorting/SIZECATEGORY.h"

// Size sorting's place in the app and its numbers: the base scales, the size codes, the drop ranges and
// the settled heights per category and size, the timings of the pop-ups, the drop and the idle hint.
struct SizeSortingTable {
    static constexpr ActivityProfile kProfile{"size_sorting", ActivityProfile::Banner{0, 0}, false,
                                              ActivityProfile::BackTarget::PreviousScene, false};
    static constexpr int TOTAL_STAGES = 3;
    static constexpr int kCategories = 3;
    static constexpr int kSizes = 3;

    // By size: SMALL, MEDIUM, BIG.
    static constexpr std::array<float, kSizes> kBaseScale = {0.55f, 0.85f, 1.05f};
    // Size of a code of `randomPos`.
    static constexpr SIZECATEGORY SizeOfCode(int code) {
        return code == 3 ? SIZECATEGORY::SMALL : code == 7 ? SIZECATEGORY::MEDIUM : SIZECATEGORY::BIG;
    }
    // World units, by category and then size.
    static constexpr float kRange[kCategories][kSizes] = {{2.2f, 2.7f, 3.0f}, {2.8f, 3.2f, 3.8f}, {2.3f, 2.8f, 3.8f}};
    static constexpr float kSettledHeight[kCategories][kSizes] = {
        {0.5f, 0.85f, 1.0f}, {1.25f, 2.0f, 2.5f}, {0.4f, 0.65f, 1.0f}};
    static float BaseScale(SIZECATEGORY size) { return kBaseScale[static_cast<int>(size)]; }
    static float Range(int category, SIZECATEGORY size) { return kRange[category][static_cast<int>(size)]; }
    static float SettledHeight(int category, SIZECATEGORY size) {
        return kSettledHeight[category][static_cast<int>(size)];
    }

    // A held copy swells by this much over its base scale.
    static constexpr float kHeldSwell = 0.2f;
    // The baskets' resting scales, by their place in the row (the big basket first).
    static constexpr std::array<float, kSizes> kBasketScale = {1.0f, 0.85f, 0.7f};
    // Hover distance by the basket object's name.
    static constexpr float kHoverSmall = 2.6f;   // "Boogie_1"
    static constexpr float kHoverMedium = 3.1f;  // "Boogie_2"
    static constexpr float kHoverOther = 3.8f;
    static constexpr float kHoverSwell = 0.2f;

    // A new set: the baskets pop 0.01 s after it starts, the stage is set up 2 s later.
    static constexpr double kBasketsAfter = 0.01;
    static constexpr double kStageAfter = 2.0;
    static constexpr double kFirstBasketWait = 0.2;
    static constexpr double kNextBasketWait = 0.6;
    static constexpr double kBasketPopSeconds = 0.6;
    static constexpr float kBasketPopScale = 0.9f;
    static constexpr float kBasketStartScale = 0.01f;
    // The copies pop SMALL, MEDIUM, BIG: after 0.1 s, then 0.75 s apart, each growing in 0.5 s.
    static constexpr double kFirstCopyWait = 0.1;
    static constexpr double kNextCopyWait = 0.75;
    static constexpr double kCopyGrowSeconds = 0.5;
    static constexpr double kNextButtonAfter = 1.0;
    static constexpr double kAnimFlagClearAfter = 5.0;
    static constexpr double kHandAfter = 2.0;

    // A release blocks the next button for this long.
    static constexpr double kReleaseBlockSeconds = 1.0;
    // The right drop: rotate and shrink to 0.8 in 0.5 s while rising 2 units above the settled place in 0.4 s,
    // then down onto it in 0.4 s; the stage check follows 1 s later.
    static constexpr double kSettleTurnSeconds = 0.5;
    static constexpr float kSettledScale = 0.8f;
    static constexpr double kSettleMoveSeconds = 0.4;
    static constexpr float kSettleLift = 2.0f;
    static constexpr int kSettledSortingOrder = 3;
    static constexpr double kStageCheckAfter = 1.0;
    static constexpr double kFinishAfter = 1.5;

    // The idle hint: each waiting copy shakes 1 s in turn, then a 5 s pause.
    static constexpr double kShakeSeconds = 1.0;
    static constexpr float kShakeStrength = 0.15f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr double kHintPause = 5.0;
    static constexpr double kHintStopFor = 5.0;

    static constexpr engine::Color kWall{0.99f, 0.93f, 0.80f, 1};

    // Where the room's pieces stand on the reference canvas, from its centre. A portrait screen gets a 720-wide
    // canvas: the baskets a little smaller and closer on a lower rug, the copies above them in the open room.
    struct Layout {
        engine::Vector2 reference;
        std::array<float, kSizes> basketX;  // the big basket first
        float rowY;
        float basketScale;
        std::array<float, 3> spawnX;
        float spawnY;
        float floorTop;
        engine::Vector2 rugSize;
        float rugY;
        engine::Vector2 window;
        engine::Vector2 plant;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .basketX = {420, 0, -420},
                                       .rowY = -150,
                                       .basketScale = 1,
                                       .spawnX = {-300, 0, 300},  // clear of the back and next buttons
                                       .spawnY = 215,
                                       .floorTop = -180,
                                       .rugSize = {1240, 200},
                                       .rugY = -250,
                                       .window = {-560, 30},
                                       .plant = {560, 20}};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .basketX = {245, 0, -245},
                                      .rowY = -250,
                                      .basketScale = 0.7f,
                                      .spawnX = {-230, 0, 230},
                                      .spawnY = 200,
                                      .floorTop = -200,
                                      .rugSize = {700, 200},
                                      .rugY = -340,
                                      .window = {-230, 420},
                                      .plant = {250, 400}};
};
