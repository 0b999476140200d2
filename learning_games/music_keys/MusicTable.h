#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Music keys' instruments, places and tuning values. Content x is the anchored x of the scroll view's
// content, in the view's own units; each instrument panel is kPanelWidth wide, side by side.
struct MusicTable {
    static constexpr const char* kActivityId = "music";
    static constexpr ActivityProfile kProfile{
        kActivityId, std::nullopt, false, ActivityProfile::BackTarget::PreviousScene, false, true};

    static constexpr float kPianoX = 2075;
    static constexpr float kXyloX = 50;
    static constexpr float kDrumX = -2070;
    static constexpr float kOtherX = 2150;
    // Zones by content x: above kPianoZone the piano, above kDrumZone the xylophone, else the drum.
    static constexpr float kPianoZone = 1300;
    static constexpr float kDrumZone = -600;

    static constexpr float kPanelWidth = 2070;
    static constexpr float kPanelHeight = 760;
    static constexpr float kViewWidth = 2050;
    static constexpr float kViewScale = 0.56f;

    // The screen round the instruments, on a canvas 1280 wide. Landscape rows the instrument buttons along the
    // top and the tune buttons along the bottom; a portrait screen, with height to spare, puts big instrument
    // buttons above the instruments, big tune buttons below them and the characters and vents in the corners.
    struct Layout {
        float match;
        float viewScale;
        float viewY;
        engine::Vector2 buttonAnchor;
        float buttonY;
        float buttonGap;
        int buttonPixels;
        engine::Vector2 tuneAnchor;
        float tuneY;
        float tuneGap;
        int tunePixels;
        float cornerY;         // the vents' height over the bottom
        float ventX;           // and their distance from the sides
        float characterInset;  // the characters' centres from the lower corners
        int characterPixels;
        float backScale;
    };
    static constexpr Layout kLandscape{.match = 0.5f,
                                       .viewScale = kViewScale,
                                       .viewY = 10,
                                       .buttonAnchor = {0.5f, 1},
                                       .buttonY = -80,
                                       .buttonGap = 180,
                                       .buttonPixels = 96,
                                       .tuneAnchor = {0.5f, 0},
                                       .tuneY = 75,
                                       .tuneGap = 90,
                                       .tunePixels = 80,
                                       .cornerY = 75,
                                       .ventX = 200,
                                       .characterInset = 85,
                                       .characterPixels = 140,
                                       .backScale = 1};
    static constexpr Layout kPortrait{.match = 0,
                                      .viewScale = 0.6f,
                                      .viewY = 60,
                                      .buttonAnchor = {0.5f, 0.5f},
                                      .buttonY = 560,
                                      .buttonGap = 340,
                                      .buttonPixels = 220,
                                      .tuneAnchor = {0.5f, 0.5f},
                                      .tuneY = -480,
                                      .tuneGap = 280,
                                      .tunePixels = 210,
                                      .cornerY = 210,
                                      .ventX = 440,
                                      .characterInset = 170,
                                      .characterPixels = 280,
                                      .backScale = 1.65f};

    static constexpr float kButtonScale = 1.2f;
    static constexpr int kMaxCount = 3;
    static constexpr double kNoteSeconds = 0.5;
    static constexpr double kToggleSeconds = 0.1;
    static constexpr double kStarSeconds = 1.0;
    static constexpr double kStarColourSeconds = 0.1;
    static constexpr double kVentPulseSeconds = 0.5;
    static constexpr float kVentPulse = 1.1f;
    static constexpr double kBlinkSeconds = 1.0;
    static constexpr int kEyeColours = 7;
    static constexpr float kNoteScale = 2;

    struct Key {
        int midiKey;
        engine::Color colour;
    };
    // C major from middle C: the piano's white keys and the xylophone's bars (an octave up).
    static constexpr std::array<int, 8> kScale{60, 62, 64, 65, 67, 69, 71, 72};
    // The piano's black keys: each sits between white keys `after` and `after` + 1 and plays the sharp between.
    struct BlackKey {
        int after;
        int key;
    };
    static constexpr std::array<BlackKey, 5> kBlackKeys{{{0, 61}, {1, 63}, {3, 66}, {4, 68}, {5, 70}}};
    static constexpr int kXyloOctave = 12;
    static constexpr std::array<engine::Color, 8> kRainbow{{{0.93f, 0.26f, 0.27f, 1},
                                                            {0.98f, 0.55f, 0.18f, 1},
                                                            {0.99f, 0.82f, 0.20f, 1},
                                                            {0.45f, 0.80f, 0.30f, 1},
                                                            {0.20f, 0.70f, 0.75f, 1},
                                                            {0.27f, 0.50f, 0.90f, 1},
                                                            {0.55f, 0.38f, 0.85f, 1},
                                                            {0.90f, 0.40f, 0.70f, 1}}};
    // General MIDI drum kit keys: bass drum, snare, tom, hi-hat, crash.
    static constexpr std::array<int, 5> kDrums{36, 38, 45, 42, 49};
    static constexpr int kPiano = 0;
    static constexpr int kXylophone = 13;
};
