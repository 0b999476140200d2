#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// Shadow match's place in the app, its catalogue, places and timings. Places are canvas units of the
// 1280x720 reference layout.
struct ShadowMatchTable {
    static constexpr const char* kActivityId = "shadow_match";
    static constexpr ActivityProfile kProfile{kActivityId, std::nullopt, false,
                                              ActivityProfile::BackTarget::ActivitySelection, false};

    static constexpr const char* kIntroTag = "Shadow";
    static constexpr const char* kCorrectTag = "MatchCorrect";
    static constexpr const char* kIncorrectTag = "MatchIncorrect";
    static constexpr const char* kCheerTag = "CheerUp";
    static constexpr const char* kClickTag = "OnClick";

    // A catalogue picture: its name (the sprite's, so the objects' too), the drawing and the emoji it stands for.
    struct Item {
        const char* name;
        const char* picture;
        const char* emoji;
    };
    // clang-format off
    static constexpr std::array<Item, 12> kItems{{
        {"Dog", "dog-face", "\xF0\x9F\x90\xB6"},       {"Cat", "cat-face", "\xF0\x9F\x90\xB1"},
        {"Rabbit", "rabbit-face", "\xF0\x9F\x90\xB0"}, {"Elephant", "elephant", "\xF0\x9F\x90\x98"},
        {"Butterfly", "butterfly", "\xF0\x9F\xA6\x8B"}, {"Duck", "duck", "\xF0\x9F\xA6\x86"},
        {"Apple", "red-apple", "\xF0\x9F\x8D\x8E"},    {"Banana", "banana", "\xF0\x9F\x8D\x8C"},
        {"Car", "automobile", "\xF0\x9F\x9A\x97"},     {"Rocket", "rocket", "\xF0\x9F\x9A\x80"},
        {"Snail", "snail", "\xF0\x9F\x90\x8C"},        {"Turtle", "turtle", "\xF0\x9F\x90\xA2"},
    }};
    // clang-format on

    static constexpr engine::Color kBackground{0.99f, 0.93f, 0.78f, 1};
    static constexpr engine::Color kStage{1, 1, 1, 0.7f};
    static constexpr engine::Color kShadow{0.18f, 0.16f, 0.30f, 1};

    static constexpr int kPicturePixels = 150;
    static constexpr int kShadowPixels = 280;
    // The silhouette, up from the middle; the four pictures along the bottom, spread by anchors.
    // The silhouette, up from the middle; the four pictures in a row along the bottom of a wide screen, in
    // two rows on a tall one: each picture's horizontal anchor and its height above the bottom edge.
    struct Home {
        float anchorX;
        float height;
    };
    static constexpr engine::Vector2 kSilhouettePlace{0, 110};
    static constexpr engine::Vector2 kTallSilhouettePlace{0, 200};
    static constexpr std::array<Home, 4> kWideHomes{{{0.2f, 130}, {0.4f, 130}, {0.6f, 130}, {0.8f, 130}}};
    static constexpr std::array<Home, 4> kTallHomes{{{0.28f, 420}, {0.72f, 420}, {0.28f, 190}, {0.72f, 190}}};
    // Where the pair flies after a match, and the silhouette waits between rounds.
    static constexpr engine::Vector2 kCompletePlace{0, 520};

    static constexpr float kDragScale = 2.5f;
    static constexpr double kFadeInSeconds = 1.0;
    static constexpr double kFlyOffSeconds = 0.5;
    static constexpr double kAfterFlyOffSeconds = 0.55;
};
