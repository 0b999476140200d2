/*
 * Supplies the constants the activity screen is built from: one table of activities per edition,
 * the card colours and the tile measures. ActivityData copies a table into its list, and
 * ActivitySelectionManager takes the sizes from here when it places the tiles, so a change to
 * order or size needs no change in the code that uses it.
 */
#pragma once

#include "engine/math/Color.h"
#include "ui/scene_loading/EScenes.h"

// The selection screen's lists and its look. Each list is in tile order; a tile's position is its index.
struct ActivitySelectionData {
    // The tables fill this struct by position, so a reordered or inserted field means editing
    // every row.
    struct Entry {
        // The scene's description does three jobs: it names the tile object, completes its "Tile_"
        // text tag and is the name the load starts from.
        EScenes scene;
        // Also the key for finding the scene, so it must be unique within its table: with a
        // duplicate, both tiles would open the first one's scene.
        const char* caption;
        const char* emoji;
        // Not enough by itself: the tile's new mark also needs a running event.
        bool isNew;
        engine::Color card;
    };

    // Channels run from 0 to 1, with alpha last; the tile scales them by 255 when it names its
    // card picture.
    static constexpr engine::Color kRed{0.96f, 0.55f, 0.55f, 1};
    static constexpr engine::Color kOrange{0.99f, 0.72f, 0.40f, 1};
    static constexpr engine::Color kYellow{0.99f, 0.86f, 0.42f, 1};
    static constexpr engine::Color kGreen{0.60f, 0.86f, 0.52f, 1};
    static constexpr engine::Color kTeal{0.45f, 0.82f, 0.80f, 1};
    static constexpr engine::Color kBlue{0.55f, 0.72f, 0.98f, 1};
    static constexpr engine::Color kPurple{0.76f, 0.62f, 0.96f, 1};
    static constexpr engine::Color kPink{0.97f, 0.64f, 0.84f, 1};

    // Inserting a row shifts the index of every later one, and with it the place where those tiles
    // look up their ad mark.
    static constexpr Entry kMerrowin[] = {
        {EScenes::FeedAnimal, "Feed Me", "\xF0\x9F\x90\xB0", false, kGreen},
        {EScenes::BalloonPop, "Balloons", "\xF0\x9F\x8E\x88", true, kBlue},
        {EScenes::ColoringActivity, "Colouring", "\xF0\x9F\x8E\xA8", false, kRed},
        {EScenes::PuzzleActivity, "Puzzle", "\xF0\x9F\xA7\xA9", false, kOrange},
        {EScenes::Colors, "Colours", "\xF0\x9F\x9A\x82", false, kYellow},
        {EScenes::BodyPart, "My Body", "\xF0\x9F\xA7\x92", false, kPink},
        {EScenes::SizeSorting, "Big & Small", "\xF0\x9F\xA7\xB8", false, kPurple},
        {EScenes::ShadowMatch, "Shadows", "\xF0\x9F\x90\x98", false, kTeal},
        {EScenes::JoinDotsActivity, "Dots", "\xE2\xAD\x90", false, kBlue},
        {EScenes::ScratchingActivity, "Scratch", "\xF0\x9F\x8E\x81", false, kRed},
        {EScenes::Music, "Music", "\xF0\x9F\x8E\xB9", false, kGreen},
        {EScenes::Rainbow, "Rainbow", "\xF0\x9F\x8C\x88", false, kOrange},
        {EScenes::Sparkling, "Sparkles", "\xE2\x9C\xA8", false, kPurple},
        {EScenes::LearningWheel, "Wheel", "\xF0\x9F\x8E\xA1", false, kYellow},
        {EScenes::Sounds, "Sounds", "\xF0\x9F\x90\xAE", false, kPink},
        {EScenes::TracingActivity, "Tracing", "\xE2\x9C\x8F\xEF\xB8\x8F", false, kTeal},
        {EScenes::Wordplay, "Words", "\xF0\x9F\x94\xA4", false, kBlue},
    };

    // The same activities; the youngest players' favourites come first.
    static constexpr Entry kMossyPip[] = {
        {EScenes::BalloonPop, "Balloons", "\xF0\x9F\x8E\x88", false, kBlue},
        {EScenes::ColoringActivity, "Colouring", "\xF0\x9F\x8E\xA8", false, kRed},
        {EScenes::FeedAnimal, "Feed Me", "\xF0\x9F\x90\xB0", true, kGreen},
        {EScenes::Music, "Music", "\xF0\x9F\x8E\xB9", false, kGreen},
        {EScenes::PuzzleActivity, "Puzzle", "\xF0\x9F\xA7\xA9", false, kOrange},
        {EScenes::Colors, "Colours", "\xF0\x9F\x9A\x82", false, kYellow},
        {EScenes::BodyPart, "My Body", "\xF0\x9F\xA7\x92", false, kPink},
        {EScenes::SizeSorting, "Big & Small", "\xF0\x9F\xA7\xB8", false, kPurple},
        {EScenes::ShadowMatch, "Shadows", "\xF0\x9F\x90\x98", false, kTeal},
        {EScenes::JoinDotsActivity, "Dots", "\xE2\xAD\x90", false, kBlue},
        {EScenes::ScratchingActivity, "Scratch", "\xF0\x9F\x8E\x81", false, kRed},
        {EScenes::Rainbow, "Rainbow", "\xF0\x9F\x8C\x88", false, kOrange},
        {EScenes::Sparkling, "Sparkles", "\xE2\x9C\xA8", false, kPurple},
        {EScenes::LearningWheel, "Wheel", "\xF0\x9F\x8E\xA1", false, kYellow},
        {EScenes::Sounds, "Sounds", "\xF0\x9F\x90\xAE", false, kPink},
        {EScenes::TracingActivity, "Tracing", "\xE2\x9C\x8F\xEF\xB8\x8F", false, kTeal},
        {EScenes::Wordplay, "Words", "\xF0\x9F\x94\xA4", false, kBlue},
    };

    static constexpr float kTileWidth = 250;
    static constexpr float kTileHeight = 300;
    static constexpr float kTileGap = 36;
    // Free space before the first column and after the last, which puts the first tile's centre at
    // 60 + 125 = 185 from the row's left end.
    static constexpr float kEdge = 60;
    static constexpr int kPicturePixels = 150;

    // The row of a landscape screen; a portrait one stacks the tiles two high, so the tall screen is filled
    // and still scrolls sideways. The tiles run down each column, then on to the next.
    struct Layout {
        int rows;
        // The y axis points up, so -20 is slightly below the middle.
        float rowY;  // the band's centre, from the screen's centre
    };
    static constexpr Layout kLandscape{.rows = 1, .rowY = -20};
    static constexpr Layout kPortrait{.rows = 2, .rowY = -40};
    // Counts a gap above, below and between the rows: one row needs 300 + 2 * 36 = 372, two need
    // 600 + 3 * 36 = 708.
    static constexpr float BandHeight(int rows) { return rows * kTileHeight + (rows + 1) * kTileGap; }
};
