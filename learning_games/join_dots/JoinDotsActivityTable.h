/*
 * Holds the activity's fixed values as compile-time constants, so no object of the type is needed.
 * The scene builder, the puzzle browser and the line drawing read their sizes, colours, tags and
 * delays from here.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// Join the dots: its place in the app, its sounds, timings and how its screen looks (1280x720 reference).
struct JoinDotsActivityTable {
    static constexpr const char* kActivityId = "join_dots";
    static constexpr int kBannerSize = 0;
    static constexpr int kBannerPosition = 0;
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{kBannerSize, kBannerPosition},
                                              false,       ActivityProfile::BackTarget::ActivitySelection,
                                              true,        true};
    // These tags share one clip table with "1" to "26", "A" to "Z" and the catalogue's audio
    // names, so a new tag should differ from all of those.
    static constexpr const char* kIntroTag = "Join Dots";
    static constexpr const char* kJoinTag = "DotJoin";
    static constexpr const char* kCompleteTag = "OnComplete";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int kMaxNumberDots = 10;  // more dots are lettered

    // Gap between clearing the old puzzle and building the next.
    static constexpr double kBuildDelay = 0.05;
    static constexpr double kHintDelay = 0.5;
    static constexpr double kNameDelay = 1.0;
    static constexpr double kCompleteDelay = 1.5;  // after the name
    static constexpr double kStarsDelay = 2.0;
    static constexpr double kDotsFade = 1.5;
    static constexpr double kRewardPause = 1.0;
    // Used for puzzles left on their listed positions: x = 2.5 becomes 250. Traced dots are
    // already in picture pixels and are not scaled.
    static constexpr float kPixelsPerUnit = 100.0f;  // catalogue positions are world units

    static constexpr engine::Color kBackground{0.99f, 0.95f, 0.84f, 1};
    static constexpr engine::Color kBoard{1, 1, 1, 0.85f};
    static constexpr engine::Vector2 kBoardSize{640, 600};
    static constexpr int kPictureSize = 520;
    // With picture and board both centred, a dot on the picture's edge reaches 260 + 38 = 298,
    // just inside the board's half height of 300.
    static constexpr int kDotSize = 76;  // a finger's width for a small child
    static constexpr int kLabelSize = 38;
    static constexpr float kLineWidth = 14;
    // MakeLine takes the array's size for its random pick, so colours can be added or removed
    // freely.
    static constexpr engine::Color kLineColours[] = {
        {0.95f, 0.35f, 0.35f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.30f, 0.75f, 0.35f, 1}, {0.60f, 0.40f, 0.85f, 1}};
    static constexpr engine::Color kDotColours[] = {{0, 1, 0, 1},
                                                    {1, 0, 1, 1},
                                                    {0, 1, 1, 1},
                                                    {0.98f, 0.18f, 0.576f, 1},
                                                    {0.874f, 0.18f, 0.98f, 1},
                                                    {0.98f, 0.407f, 0.18f, 1}};
    static constexpr int kArrowSize = 120;
    static constexpr float kArrowInset = 110;
};
