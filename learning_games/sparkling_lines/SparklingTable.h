#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/ActivityProfile.h"

// The sparkling lines' place in the app and its tuning: the fuse's step, the firework's delay, the line's
// colours and look, the tutorial's fill.
struct SparklingTable {
    static constexpr ActivityProfile kProfile{"sparkling", ActivityProfile::Banner{1, 0}, true,
                                              ActivityProfile::BackTarget::ActivitySelection, true};

    // The spark eats one point of the fuse per step.
    static constexpr double kBurnStepSeconds = 0.02;
    static constexpr double kFireworkDelaySeconds = 0.3;
    // The burnt line and its spark stay this long after the last point.
    static constexpr double kBurntLineSeconds = 1.0;

    static constexpr int kColourCount = 6;
    static constexpr engine::Color kTrailColours[kColourCount] = {
        {1.00f, 0.25f, 0.35f, 1}, {1.00f, 0.60f, 0.10f, 1}, {1.00f, 0.92f, 0.20f, 1},
        {0.35f, 0.95f, 0.40f, 1}, {0.30f, 0.75f, 1.00f, 1}, {0.80f, 0.45f, 1.00f, 1},
    };
    static constexpr float kLineWidth = 0.14f;  // world units
    static constexpr int kLineSortingOrder = 5;

    static constexpr float kTutorialFillSpeed = 1.0f;
    static constexpr double kTutorialDisplaySeconds = 0.5;

    static constexpr double kBlinkSeconds = 0.5;

    static constexpr engine::Color kNight{0.05f, 0.04f, 0.16f, 1};

    // The canvas the tutorial is laid out on and the moon's place in world units: a portrait screen gets a
    // 720-wide canvas, so the tutorial keeps its size, and a sky of its own.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector3 moon;
        bool tallSky;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720}, .moon = {4.8f, 2.6f, 0}, .tallSky = false};
    static constexpr Layout kPortrait{.reference = {720, 1280}, .moon = {2.3f, 5.1f, 0}, .tallSky = true};
};
