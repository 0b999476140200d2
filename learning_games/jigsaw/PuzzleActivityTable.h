#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// The jigsaw's place in the app, its pictures, piece sets, places and timings. Places are canvas units
// of the 1280x720 reference layout on a camera canvas of 100 units a world unit, so the snapping range of
// one world unit is 100 canvas units there.
struct PuzzleActivityTable {
    static constexpr const char* kActivityId = "puzzle";
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{0, 0}, false,
                                              ActivityProfile::BackTarget::ActivitySelection, true};

    static constexpr const char* kIntroTag = "Puzzle";
    static constexpr const char* kIncorrectTag = "PuzzleIncorrect";
    static constexpr const char* kCheerTag = "Cheer";
    static constexpr const char* kClickTag = "OnClick";

    // A gallery picture: a drawing on a coloured ground.
    struct Picture {
        const char* name;
        const char* drawing;
        const char* emoji;
        engine::Color ground;
    };
    // clang-format off
    static constexpr std::array<Picture, 6> kPictures{{
        {"Tractor", "tractor", "\xF0\x9F\x9A\x9C", {0.80f, 0.92f, 0.62f, 1}},
        {"Lion", "lion", "\xF0\x9F\xA6\x81", {0.99f, 0.86f, 0.55f, 1}},
        {"Fish", "tropical-fish", "\xF0\x9F\x90\xA0", {0.62f, 0.85f, 0.98f, 1}},
        {"Rocket", "rocket", "\xF0\x9F\x9A\x80", {0.36f, 0.36f, 0.62f, 1}},
        {"Unicorn", "unicorn", "\xF0\x9F\xA6\x84", {0.98f, 0.78f, 0.88f, 1}},
        {"Turtle", "turtle", "\xF0\x9F\x90\xA2", {0.70f, 0.90f, 0.85f, 1}},
    }};
    // clang-format on

    // The piece sets, as columns x rows of the picture.
    struct Grid {
        int columns;
        int rows;
    };
    static constexpr std::array<Grid, 3> kGrids{{{2, 2}, {3, 2}, {3, 3}}};

    // The frames of the gallery tiles, their accents, and the tints of loose pieces.
    static constexpr std::array<engine::Color, 4> kTileColors{
        {{0.99f, 0.55f, 0.45f, 1}, {0.45f, 0.75f, 0.98f, 1}, {0.55f, 0.85f, 0.45f, 1}, {0.80f, 0.55f, 0.95f, 1}}};
    static constexpr std::array<const char*, 3> kAccentColors{"#FCE380", "#f84266", "#08B1F7"};
    static constexpr std::array<const char*, 5> kPieceColors{"#0d0221", "#0F084B", "#26408B", "#A6CFD5", "#C2E7D9"};

    static constexpr engine::Color kBackground{0.96f, 0.90f, 0.80f, 1};
    static constexpr engine::Color kBoard{1, 1, 1, 0.55f};
    static constexpr engine::Color kSlot{0.55f, 0.50f, 0.45f, 0.35f};
    static constexpr engine::Color kRim{0.30f, 0.25f, 0.20f, 0.9f};

    static constexpr int kPicturePixels = 420;
    static constexpr int kDrawingPixels = 340;
    static constexpr engine::Vector2 kBoardPlace{0, -30};
    static constexpr engine::Vector2 kPreviewPlace{0, 275};
    static constexpr int kPreviewPixels = 130;
    static constexpr engine::Vector2 kTileSize{300, 340};
    static constexpr int kThumbnailPixels = 240;
    static constexpr engine::Vector2 kWideGallerySize{1200, 400};
    static constexpr engine::Vector2 kTallGallerySize{680, 400};

    // Where loose pieces lie: beside the board on a wide screen, above and below it on a tall one.
    static constexpr std::array<engine::Vector2, 12> kWideScatter{{
        {-330, 130},
        {-530, 130},
        {330, 130},
        {530, 130},
        {-330, -60},
        {-530, -60},
        {330, -60},
        {530, -60},
        {-330, -250},
        {-530, -250},
        {330, -250},
        {530, -250},
    }};
    static constexpr std::array<engine::Vector2, 9> kTallScatter{{
        {-220, 360},
        {0, 360},
        {220, 360},
        {-220, -340},
        {0, -340},
        {220, -340},
        {-220, -520},
        {0, -520},
        {220, -520},
    }};
    static constexpr engine::Vector2 kTallBoardPlace{0, 0};
    static constexpr engine::Vector2 kTallPreviewPlace{0, 540};

    // World units, while a piece is held.
    static constexpr float kSnapRange = 1.0f;
    static constexpr double kTargetDelay = 0.5;
    static constexpr double kScatterDelay = 0.1;
    static constexpr double kGalleryTapGuardSeconds = 2.0;
    static constexpr double kAutoScrollDelay = 0.1;
    static constexpr double kAutoScrollSeconds = 2.0;
    static constexpr double kPopDelay = 0.3;
    static constexpr double kPopSeconds = 0.5;
    static constexpr float kPopScale = 1.2f;
    static constexpr double kNameDelay = 0.1;
    static constexpr double kCheerDelay = 2.0;
    // Back is refused while a finished picture celebrates, but never longer than this: a celebration that
    // never hands over (a stalled ad, a finish screen that never closes) must not keep the child on the board.
    static constexpr double kLongestCelebration = 12.0;
    static constexpr double kPlaceSeconds = 0.2;
};
