#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// Scratch-to-reveal: its place in the app, its thresholds, sounds, timings and how its screen looks
// (1280x720 reference, also fitting 720x1280).
struct ScratchingActivityTable {
    static constexpr const char* kActivityId = "scratching";
    static constexpr int kBannerSize = 0;
    static constexpr int kBannerPosition = 0;
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{kBannerSize, kBannerPosition},
                                              false,       ActivityProfile::BackTarget::ActivitySelection,
                                              true,        true};
    static constexpr const char* kScene = "ScratchingActivity";
    static constexpr const char* kIntroTag = "Scratch It";
    static constexpr const char* kCheerTag = "CheerUp";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kScratchedSuffix = "_scratched";

    static constexpr float kCompletedThreshold = 0.85f;
    static constexpr double kDelayTime = 0.2;  // seconds without input that then complete a picture
    static constexpr double kCheerDelay = 2.0;
    static constexpr double kInterstitialDelay = 4.0;  // after the finish screen
    static constexpr double kLoaderDelay = 1.0;
    // The arrows' arguments: the previous picture, and any other value for the next one.
    static constexpr int kPreviousArrow = -1;
    static constexpr int kNextArrow = 1;

    static constexpr engine::Color kBackground{0.80f, 0.92f, 0.99f, 1};
    static constexpr engine::Color kFrame{1, 1, 1, 1};
    static constexpr engine::Vector2 kCardSize{640, 480};
    static constexpr int kPictureSize = 420;
    static constexpr int kMaskWidth = 512;  // cover cells; progress counts them
    static constexpr int kMaskHeight = 384;
    static constexpr int kBrushSize = 96;  // canvas units across
    static constexpr int kArrowSize = 120;
    static constexpr float kArrowInset = 110;
};
