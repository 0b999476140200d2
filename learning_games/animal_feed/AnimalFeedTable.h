#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/shell/ActivityProfile.h"

// Feed the animal's place in the app, its animals and foods, places and timings. Places are canvas
// units of the 1280x720 reference layout; the canvas draws 100 of them to a world unit.
struct AnimalFeedTable {
    static constexpr const char* kActivityId = "feed_animal";
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{0, 0}, false,
                                              ActivityProfile::BackTarget::PreviousScene, false};

    // A food: its picture and the name its sprite and its clips go by.
    struct Food {
        const char* name;
        const char* emoji;
    };
    struct Animal {
        const char* name;
        const char* emoji;
        engine::Color fur;  // the mouth and eyelids are drawn in it
        Food food;
        std::array<Food, 2> options;  // the wrong foods
        double soundPitch;            // of its own stand-in sound, Hz
        engine::Vector2 eyes;         // the right eye's centre, in parts of the picture's size
    };

    // clang-format off
    static constexpr std::array<Animal, 6> kAnimals{{
        {"Rabbit", "\xF0\x9F\x90\xB0", {0.93f, 0.86f, 0.86f, 1}, {"Carrot", "\xF0\x9F\xA5\x95"},
         {{{"Bone", "\xF0\x9F\xA6\xB4"}, {"Fish", "\xF0\x9F\x90\x9F"}}}, 660, {0.12f, -0.04f}},
        {"Dog", "\xF0\x9F\x90\xB6", {0.85f, 0.65f, 0.40f, 1}, {"Bone", "\xF0\x9F\xA6\xB4"},
         {{{"Banana", "\xF0\x9F\x8D\x8C"}, {"Carrot", "\xF0\x9F\xA5\x95"}}}, 330, {0.14f, -0.03f}},
        {"Monkey", "\xF0\x9F\x90\xB5", {0.70f, 0.50f, 0.35f, 1}, {"Banana", "\xF0\x9F\x8D\x8C"},
         {{{"Cheese", "\xF0\x9F\xA7\x80"}, {"Bone", "\xF0\x9F\xA6\xB4"}}}, 520, {0.12f, 0.0f}},
        {"Cat", "\xF0\x9F\x90\xB1", {0.98f, 0.80f, 0.45f, 1}, {"Fish", "\xF0\x9F\x90\x9F"},
         {{{"Carrot", "\xF0\x9F\xA5\x95"}, {"Honey", "\xF0\x9F\x8D\xAF"}}}, 740, {0.14f, -0.02f}},
        {"Mouse", "\xF0\x9F\x90\xAD", {0.69f, 0.69f, 0.69f, 1}, {"Cheese", "\xF0\x9F\xA7\x80"},
         {{{"Fish", "\xF0\x9F\x90\x9F"}, {"Banana", "\xF0\x9F\x8D\x8C"}}}, 880, {0.17f, -0.10f}},
        {"Bear", "\xF0\x9F\x90\xBB", {0.60f, 0.40f, 0.25f, 1}, {"Honey", "\xF0\x9F\x8D\xAF"},
         {{{"Bone", "\xF0\x9F\xA6\xB4"}, {"Cheese", "\xF0\x9F\xA7\x80"}}}, 220, {0.13f, -0.02f}},
    }};
    // clang-format on

    static constexpr engine::Color kSky{0.72f, 0.90f, 0.98f, 1};
    static constexpr engine::Color kGrass{0.55f, 0.82f, 0.42f, 1};
    static constexpr engine::Color kSlot{1, 1, 1, 0.85f};
    static constexpr engine::Color kArrow{0.25f, 0.45f, 0.75f, 1};

    static constexpr engine::Vector2 kAnimalPlace{0, 100};
    static constexpr int kAnimalPixels = 420;
    static constexpr engine::Vector2 kMouthOffset{0, -95};
    // Slots sit along the bottom edge, spread by anchors so a tall window keeps them all.
    static constexpr std::array<float, 3> kSlotAnchors{0.2f, 0.5f, 0.8f};
    static constexpr float kSlotHeight = 150;
    static constexpr engine::Vector2 kSlotSize{180, 180};
    static constexpr int kFoodPixels = 140;
    static constexpr float kLidSize = 0.1f;
    // Under the smaller animal that leaves room for the banner.
    static constexpr engine::Vector2 kShadowMoved{0, -125};
    static constexpr engine::Vector2 kShadowPlace{0, -175};
    static constexpr float kScaleWithAds = 0.7f;
    static constexpr float kScale = 0.85f;
    // Canvas units: a release this close to the mouth feeds the animal.
    static constexpr float kDropRange = 140.0f;

    static constexpr double kOptionsDelay = 0.2;
    static constexpr double kFinishDelay = 1.0;
    static constexpr double kFlyToMouthSeconds = 0.5;
    static constexpr double kShrinkSeconds = 0.5;
    static constexpr double kWrongReturnSeconds = 1.0;
    static constexpr double kSoundAfterPose = 1.0;
    static constexpr double kChewSeconds = 0.9;  // one pass of the eating animation
    static constexpr float kEyeBlinkSpeed = 3.75f;
    static constexpr double kBlinkEverySeconds = 3.0;
};
