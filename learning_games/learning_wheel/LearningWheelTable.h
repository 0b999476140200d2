#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Places, sizes and colours of the two wheels on their reference canvas.
struct LearningWheelTable {
    static constexpr engine::Vector2 kLandscape{1280, 720};
    static constexpr engine::Vector2 kPortrait{720, 1280};
    static constexpr engine::Color kSky{0.55f, 0.80f, 0.97f, 1};
    static constexpr engine::Color kSoundsSky{0.62f, 0.88f, 0.80f, 1};
    static constexpr engine::Color kInk{0.20f, 0.16f, 0.30f, 1};
    static constexpr engine::Vector2 kCabinSize{220, 250};
    static constexpr float kCabinSpacing = 26;
    static constexpr float kThumbnail = 140;
    static constexpr engine::Color kCabinOutline{1, 1, 1, 1};
    static constexpr engine::Color kCabinSelected{1.0f, 0.86f, 0.35f, 1};
    static constexpr engine::Color kCabinSelectedOutline{0.95f, 0.45f, 0.20f, 1};
    static constexpr engine::Color kCabinUnselected{1, 1, 1, 1};
    static constexpr engine::Color kCabinUnselectedOutline{0.35f, 0.55f, 0.85f, 1};
    static constexpr float kButton = 110;
    // The Sounds panel's group strip: the four groups' centres in its content and their width.
    static constexpr float kGroupCentres[] = {-2856, -943, 973, 2856};
    static constexpr float kGroupStripWidth = 7000;
    static constexpr float kGroupButton = 120;
};
