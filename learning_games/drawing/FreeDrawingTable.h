#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Free drawing's place in the app, its crayons and where things sit. World units are 100 screen pixels on
// the 1280 x 720 reference screen.
struct FreeDrawingTable {
    static constexpr const char* kActivityId = "free_drawing";
    static constexpr ActivityProfile kProfile{
        kActivityId, std::nullopt, false, ActivityProfile::BackTarget::ActivitySelection, false, true};

    static constexpr engine::Color32 kPalette[] = {
        {230, 40, 45, 255},  {250, 130, 30, 255}, {255, 215, 40, 255},  {120, 200, 60, 255},
        {40, 150, 230, 255}, {120, 80, 200, 255}, {240, 110, 170, 255}, {40, 40, 40, 255},
    };
    // The paper, also the eraser's colour.
    static constexpr engine::Color32 kPaper{255, 252, 240, 255};

    static constexpr float kStrokeWidth = 0.16f;

    struct Layout {
        engine::Vector2 reference;  // of the UI canvas
        float cameraSize;           // half the world height shown
        engine::Vector2 boardSize;  // world units
        engine::Vector2 boardCentre;
        bool paletteRow;  // along the bottom instead of down the left
        engine::Vector2 paletteAnchor;
        engine::Vector2 palettePosition;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .cameraSize = 3.6f,
                                       .boardSize = {9.0f, 6.2f},
                                       .boardCentre = {0.9f, -0.2f},
                                       .paletteRow = false,
                                       .paletteAnchor = {0, 0.5f},
                                       .palettePosition = {112, 0}};  // below the back button
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .cameraSize = 6.4f,
                                      .boardSize = {6.6f, 7.6f},
                                      .boardCentre = {0, 0.9f},
                                      .paletteRow = true,
                                      .paletteAnchor = {0.5f, 0},
                                      .palettePosition = {0, 200}};
    static constexpr float kButtonSize = 84;
    static constexpr float kButtonSpacing = 10;

    // The frame's shake of PlayAnimation.
    static constexpr double kShakeSeconds = 1.0;
    static constexpr float kShakeStrength = 3.0f;
    static constexpr int kShakeVibrato = 3;
    static constexpr double kShakeRandomness = 90.0;

    static constexpr const char* kClickTag = "OnClick";
};
