#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The colouring book's pictures, palette, places and timings. Pictures are drawings of the art kit's set by
// name, drawn as line art on a 1024 x 768 page: animals, vehicles and food a small child knows.
struct ColoringActivityTable {
    static constexpr const char* kActivityId = "coloring";
    // The banner goes last on the way out, after the switch is asked for.
    static constexpr ActivityProfile kProfile{
        kActivityId, ActivityProfile::Banner{0, 0}, false, ActivityProfile::BackTarget::ActivitySelection, false, true};
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    static constexpr const char* kPictures[] = {
        "dog-face",  "cat",    "lion",       "elephant",      "fish",           "turtle",
        "pig-face",  "bus",    "automobile", "tractor",       "fire-engine",    "rocket",
        "red-apple", "banana", "strawberry", "birthday-cake", "soft-ice-cream",
    };
    static constexpr float kLineWidth = 6.0f;
    static constexpr int kPageMargin = 40;
    // Lighter page pixels are the areas to colour (made clear); darker ones are the lines.
    static constexpr int kLineLightness = 200;
    static constexpr int kSolidLine = 80;

    // The paint buckets, left to right; the fifth is picked at start.
    static constexpr engine::Color32 kPalette[] = {
        {230, 40, 45, 255},  {250, 130, 30, 255}, {255, 215, 40, 255},  {120, 200, 60, 255},
        {40, 150, 230, 255}, {120, 80, 200, 255}, {240, 110, 170, 255}, {140, 90, 50, 255},
        {60, 200, 190, 255}, {40, 40, 40, 255},   {255, 255, 255, 255},
    };
    static constexpr int kStartColour = 4;

    // Sound tags of the scene's AudioController.
    static constexpr const char* kIntroTag = "Colouring";
    static constexpr const char* kColourTag = "ColorSound";
    static constexpr const char* kClickTag = "OnClick";

    // Where things sit on the reference canvas, from its centre unless an anchor is named: the palette runs
    // down the left of a landscape screen and along the bottom of a portrait one.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 pageSize;
        engine::Vector2 pagePosition;
        bool paletteRow;
        engine::Vector2 paletteSize;
        engine::Vector2 paletteAnchor;
        engine::Vector2 palettePosition;
        engine::Vector2 prevPosition;
        engine::Vector2 nextPosition;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .pageSize = {840, 630},
                                       .pagePosition = {75, 30},
                                       .paletteRow = false,
                                       .paletteSize = {150, 540},
                                       .paletteAnchor = {0, 0.5f},
                                       .palettePosition = {91, -76},  // clear of the back button
                                       .prevPosition = {-427, 30},
                                       .nextPosition = {577, 30}};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .pageSize = {680, 510},
                                      .pagePosition = {0, 170},
                                      .paletteRow = true,
                                      .paletteSize = {690, 130},
                                      .paletteAnchor = {0.5f, 0},
                                      .palettePosition = {0, 215},
                                      .prevPosition = {-200, -180},
                                      .nextPosition = {200, -180}};
    static constexpr float kFrameWidth = 12;
    static constexpr float kBucketSize = 96;
    static constexpr float kBucketSpacing = 14;
    // With a banner below, the page shrinks a little and moves up.
    static constexpr float kBannerPageScale = 0.9f;
    static constexpr float kBannerPageLift = 18;

    static constexpr double kFirstClickDelay = 1.0;
    static constexpr double kArrowsHiddenSeconds = 0.5;
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightScale = 0.1f;
    static constexpr float kGalleryFadeSeconds = 0.5f;
    static constexpr float kToastSeconds = 1.0f;
    static constexpr int kJpegQuality = 75;
    static constexpr const char* kSavedTag = "OnSaveImage";
    static constexpr const char* kSavedText = "Your masterpiece is saved!";
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kPermissionText =
        "Please grant storage permission to save screenshot.\n Open Settings->Lunabell App->Permissions->Storage to "
        "enable permission";

    // The bucket's endless bounce and its shadow.
    static constexpr engine::Vector2 kBouncePunch{0.12f, 0.12f};
    static constexpr float kBounceSeconds = 0.7f;
    static constexpr float kShadowAlpha = 0.7f;
    static constexpr float kShadowSeconds = 0.2f;
};
