#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/ActivityProfile.h"

// The rainbow's place in the app and its tuning: the seven bands (tag, colour, spoken name, note), the
// clouds, the intro's pace, the bounces and the bursts.
struct RainbowTable {
    // No banner is asked for; the back road still hides one a previous screen left.
    static constexpr ActivityProfile kProfile{"rainbow", std::nullopt, true,
                                              ActivityProfile::BackTarget::ActivitySelection, true};

    struct Band {
        const char* tag;   // the object's tag; its index is the band's place in kBands
        const char* name;  // the colour's spoken name and the voice-over's file name
        engine::Color colour;
        int key;  // the band's note, a MIDI key: C major upwards from the inner violet
    };
    static constexpr int kBandCount = 7;
    static constexpr Band kBands[kBandCount] = {
        {"voilet", "Violet", {0.56f, 0.27f, 0.86f, 1}, 72}, {"indigo", "Indigo", {0.29f, 0.25f, 0.78f, 1}, 74},
        {"blue", "Blue", {0.16f, 0.55f, 0.96f, 1}, 76},     {"green", "Green", {0.22f, 0.78f, 0.33f, 1}, 77},
        {"yellow", "Yellow", {1.00f, 0.86f, 0.16f, 1}, 79}, {"orange", "Orange", {1.00f, 0.55f, 0.12f, 1}, 81},
        {"red", "Red", {0.93f, 0.20f, 0.22f, 1}, 83},
    };
    static constexpr const char* kCloudTag = "cloud";
    // The spoken lines' folder in the content.
    static constexpr const char* kVoiceFolder = "media/audio/en/rainbow/";

    // Bands are half rings round one centre, violet inside; world units.
    static constexpr engine::Vector3 kCentre{0, -1.4f, 0};
    static constexpr float kOuterRadius = 4.6f;
    static constexpr float kBandWidth = 0.44f;
    static constexpr engine::Vector3 kClouds[] = {
        {-3.05f, -1.6f, 0}, {3.05f, -1.6f, 0}, {-3.3f, 2.8f, 0}, {3.5f, 2.8f, 0}};
    static constexpr float kCloudPixels[] = {340, 340, 200, 230};

    // The intro: each cloud punches in and waits, a pause, then each band.
    static constexpr float kIntroPunch = 0.1f;
    static constexpr double kPunchSeconds = 0.5;
    static constexpr int kPunchVibrato = 2;
    static constexpr double kPunchElasticity = 0.5;
    static constexpr double kCloudWaitSeconds = 0.5;
    static constexpr double kBeforeBandsSeconds = 0.5;
    static constexpr double kBandWaitSeconds = 0.2;

    // A touched band or cloud bounces this much and is busy until the bounce ends.
    static constexpr float kTouchPunch = 0.03f;
    static constexpr float kBurstSize = 30;
    // The copy of a touched object's picture lives this long, one sorting step behind it.
    static constexpr double kIconSeconds = 0.5;

    static constexpr float kChosenModeScale = 1.2f;

    // Where the pieces stand. The bands, clouds, hand and flowers keep their places round the rings' centre,
    // times `scale`: a portrait screen, 720 canvas units wide, gets the rainbow across its whole width, the sun
    // and the high clouds in the sky above and a deep meadow below with the mode buttons.
    struct Layout {
        engine::Vector2 reference;
        float scale;
        engine::Vector3 centre;
        engine::Vector3 sun;
        float flowerDrop;  // world units the flowers sit lower than round the centre
        float modeButtonSize;
        engine::Vector2 modeButtonInset;  // from the lower corners
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .scale = 1,
                                       .centre = kCentre,
                                       .sun = {5.6f, 2.9f, 0},
                                       .flowerDrop = 0,
                                       .modeButtonSize = 150,
                                       .modeButtonInset = {110, 110}};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .scale = 0.75f,
                                      .centre = {0, -0.4f, 0},
                                      .sun = {2.3f, 5.0f, 0},
                                      .flowerDrop = 1.6f,
                                      .modeButtonSize = 180,
                                      .modeButtonInset = {140, 150}};

    static constexpr engine::Color kBurstColours[] = {
        {1, 0.35f, 0.45f, 1}, {1, 0.8f, 0.2f, 1}, {0.4f, 0.85f, 1, 1}, {0.55f, 0.95f, 0.4f, 1}, {0.8f, 0.5f, 1, 1}};
    static constexpr engine::Color kSky{0.62f, 0.86f, 1.0f, 1};
};
