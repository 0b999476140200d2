#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// The tracing activity's place in the app, its colours and the places of its screens, landscape and
// portrait (each on a reference canvas of its own shape, so portrait is laid out, not shrunk).
struct TracingTable {
    // The picker asks for the top banner when a figure is chosen; back leads to the activity selection.
    static constexpr ActivityProfile kProfile{"tracing", ActivityProfile::Banner{0, 1}, false,
                                              ActivityProfile::BackTarget::ActivitySelection, true};

    static constexpr engine::Color kBackground{0.99f, 0.95f, 0.86f, 1};
    static constexpr engine::Color kBoard{1, 1, 1, 0.92f};
    static constexpr engine::Color kInk{0.25f, 0.27f, 0.5f, 1};
    // Lower case, upper case, numbers.
    static constexpr engine::Color kSectionColours[3] = {
        {0.2f, 0.55f, 0.95f, 1}, {0.93f, 0.36f, 0.45f, 1}, {0.2f, 0.7f, 0.45f, 1}};
    static constexpr const char* kSectionNames[3] = {"Lowercase", "Uppercase", "Numbers"};
    static constexpr const char* kSectionLabels[3] = {"abc", "ABC", "123"};
    static constexpr engine::Color kPencils[] = {{0.93f, 0.25f, 0.3f, 1},
                                                 {1.0f, 0.6f, 0.1f, 1},
                                                 {0.25f, 0.72f, 0.35f, 1},
                                                 {0.2f, 0.5f, 0.95f, 1},
                                                 {0.62f, 0.35f, 0.9f, 1}};

    struct GameLayout {
        engine::Vector2 reference;
        int figurePixels;
        engine::Vector2 figure;
        engine::Vector2 board;
        float button;
        engine::Vector2 previous, next, speaker, reset;
        float pencil;
        engine::Vector2 firstPencil, pencilStep;
    };
    static constexpr GameLayout kGameWide{{1280, 720}, 580,        {0, -40},   {620, 620}, 120,         {-420, -40},
                                          {420, -40},  {560, 120}, {560, -40}, 96,         {-560, 120}, {0, -92}};
    static constexpr GameLayout kGameTall{{720, 1280}, 560,        {0, 120},   {680, 760}, 130,          {-250, -360},
                                          {250, -360}, {264, 544}, {120, 544}, 110,        {-280, -540}, {140, 0}};

    struct PickerLayout {
        engine::Vector2 reference;
        float buttonsY;
        engine::Vector2 sectionButton;
        float sectionButtonGap;
        float stripY, stripHeight;
        int letterColumns;
        float letterCell, letterGap;
        int numberColumns;
        float numberCell, numberGap;
    };
    static constexpr PickerLayout kPickerWide{{1280, 720}, 280, {170, 96}, 220, -75, 560, 9, 120, 16, 5, 170, 30};
    static constexpr PickerLayout kPickerTall{{720, 1280}, 400, {170, 110}, 200, -180, 880, 5, 120, 16, 3, 170, 30};

    // The strip's three sections lie this far apart, so the picker's section positions show each whole.
    static constexpr float kSectionSpacing = 1400;
};
