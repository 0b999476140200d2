#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "learning_games/balloon_pop/ItemType.h"
#include "learning_games/shell/ActivityProfile.h"

// Balloon pop's place in the app, its categories, decoys and colours, places and timings. Places are
// canvas units of the 1280x720 reference layout.
struct BalloonPopTable {
    static constexpr const char* kActivityId = "balloonpop";
    static constexpr ActivityProfile kProfile{kActivityId, std::nullopt, true,
                                              ActivityProfile::BackTarget::ActivitySelection, false};

    // An answer as the scene places it: a label (letters, numbers), a picture, a colour.
    struct Answer {
        const char* name;
        const char* label;  // letters and numbers: shown as text and drawn as the picture
        const char* emoji;  // the others' picture
        engine::Color color;
    };
    struct Category {
        ItemType type;
        const char* name;
        const char* buttonEmoji;
        std::array<Answer, 6> answers;
    };
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    // clang-format off
    static constexpr std::array<Category, 6> kCategories{{
        {ItemType::ALPHABET, "Letters", "\xF0\x9F\x94\xA4", {{{"A", "A", "", kWhite}, {"B", "B", "", kWhite}, {"C", "C", "", kWhite},
                                                             {"D", "D", "", kWhite}, {"E", "E", "", kWhite}, {"F", "F", "", kWhite}}}},
        {ItemType::NUMBER, "Numbers", "\xF0\x9F\x94\xA2", {{{"1", "1", "", kWhite}, {"2", "2", "", kWhite}, {"3", "3", "", kWhite},
                                                            {"4", "4", "", kWhite}, {"5", "5", "", kWhite}, {"6", "6", "", kWhite}}}},
        {ItemType::COLOR, "Colours", "\xF0\x9F\x8E\xA8", {{{"Red", "", "", {0.93f, 0.20f, 0.22f, 1}}, {"Blue", "", "", {0.20f, 0.45f, 0.95f, 1}},
                                                           {"Green", "", "", {0.25f, 0.75f, 0.30f, 1}}, {"Yellow", "", "", {0.98f, 0.85f, 0.15f, 1}},
                                                           {"Orange", "", "", {0.98f, 0.55f, 0.10f, 1}}, {"Purple", "", "", {0.60f, 0.30f, 0.85f, 1}}}}},
        {ItemType::FRUIT, "Fruit", "\xF0\x9F\x8D\x8E", {{{"Apple", "", "\xF0\x9F\x8D\x8E", kWhite}, {"Banana", "", "\xF0\x9F\x8D\x8C", kWhite},
                                                         {"Grapes", "", "\xF0\x9F\x8D\x87", kWhite}, {"Orange", "", "\xF0\x9F\x8D\x8A", kWhite},
                                                         {"Strawberry", "", "\xF0\x9F\x8D\x93", kWhite}, {"Cherries", "", "\xF0\x9F\x8D\x92", kWhite}}}},
        {ItemType::VEGETABLE, "Vegetables", "\xF0\x9F\xA5\x95", {{{"Carrot", "", "\xF0\x9F\xA5\x95", kWhite}, {"Broccoli", "", "\xF0\x9F\xA5\xA6", kWhite},
                                                                  {"Corn", "", "\xF0\x9F\x8C\xBD", kWhite}, {"Potato", "", "\xF0\x9F\xA5\x94", kWhite},
                                                                  {"Tomato", "", "\xF0\x9F\x8D\x85", kWhite}, {"Pepper", "", "\xF0\x9F\xAB\x91", kWhite}}}},
        {ItemType::VEHICLE, "Vehicles", "\xF0\x9F\x9A\x97", {{{"Car", "", "\xF0\x9F\x9A\x97", kWhite}, {"Bus", "", "\xF0\x9F\x9A\x8C", kWhite},
                                                              {"Train", "", "\xF0\x9F\x9A\x82", kWhite}, {"Plane", "", "\xE2\x9C\x88\xEF\xB8\x8F", kWhite},
                                                              {"Boat", "", "\xE2\x9B\xB5", kWhite}, {"Bike", "", "\xF0\x9F\x9A\xB2", kWhite}}}},
    }};

    // Decoy pictures, by the names their sounds and effects go by.
    struct Decoy {
        const char* name;
        const char* emoji;
    };
    static constexpr std::array<Decoy, 16> kDecoys{{
        {"Bird", "\xF0\x9F\x90\xA6"}, {"Tiger", "\xF0\x9F\x90\xAF"}, {"Rabbit", "\xF0\x9F\x90\xB0"}, {"Cow", "\xF0\x9F\x90\xAE"},
        {"Dog", "\xF0\x9F\x90\xB6"}, {"Cat", "\xF0\x9F\x90\xB1"}, {"Elephant", "\xF0\x9F\x90\x98"}, {"Bomb_icon", "\xF0\x9F\x92\xA3"},
        {"DRUM", "\xF0\x9F\xA5\x81"}, {"rain", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F"}, {"chocolate", "\xF0\x9F\x8D\xAB"},
        {"snowflakes", "\xE2\x9D\x84\xEF\xB8\x8F"}, {"music4", "\xF0\x9F\x8E\xB5"}, {"music3", "\xF0\x9F\x8E\xB6"},
        {"music1", "\xF0\x9F\x8E\xBC"}, {"NULLIMAGE_0", ""},
    }};
    // clang-format on
    // Which of selectedAudios each decoy name sounds; -1 none; names not listed take a random clip.
    struct DecoySound {
        const char* name;
        int clip;
    };
    static constexpr std::array<DecoySound, 16> kDecoySounds{{{"Bird", 0},
                                                              {"Tiger", 1},
                                                              {"Rabbit", 2},
                                                              {"Cow", 3},
                                                              {"Dog", 4},
                                                              {"Cat", 5},
                                                              {"Elephant", 6},
                                                              {"Bomb_icon", 7},
                                                              {"DRUM", 8},
                                                              {"rain", 9},
                                                              {"chocolate", 10},
                                                              {"snowflakes", 10},
                                                              {"music4", 11},
                                                              {"music3", 12},
                                                              {"music1", 13},
                                                              {"NULLIMAGE_0", -1}}};
    static constexpr int kSelectedAudioCount = 14;

    // Balloon tints; the last is never drawn.
    static constexpr std::array<engine::Color, 7> kBalloonColors{{{0.95f, 0.30f, 0.35f, 1},
                                                                  {0.30f, 0.55f, 0.98f, 1},
                                                                  {0.35f, 0.80f, 0.40f, 1},
                                                                  {0.99f, 0.82f, 0.20f, 1},
                                                                  {0.98f, 0.55f, 0.15f, 1},
                                                                  {0.70f, 0.40f, 0.90f, 1},
                                                                  {1, 1, 1, 1}}};

    static constexpr std::array<const char*, 4> kCagedAnimals{
        {"\xF0\x9F\x90\xBC", "\xF0\x9F\xA6\x81", "\xF0\x9F\x90\xA8", "\xF0\x9F\x90\xB8"}};  // panda, lion, koala, frog
    static constexpr std::array<float, 6> kSpawnAnchors{0.08f, 0.22f, 0.36f, 0.50f, 0.64f, 0.78f};

    static constexpr int kMaxObjectsToPool = 50;
    static constexpr int kAnswerChangingCount = 3;
    static constexpr int kSetsToFree = 3;   // the set after this many frees the animal
    static constexpr int kTargetDraws = 4;  // of answerballonselect's 1..10, these many make a target
    static constexpr double kRiseSeconds = 12.0;
    static constexpr float kLaunchMin = 1.0f;
    static constexpr float kLaunchMax = 1.5f;
    // Canvas units: how far the cage rises per set, and where the rope pulls it when the animal is free.
    static constexpr float kRopeStep = 40.0f;
    static constexpr float kRopeFreedY = 300.0f;
    static constexpr double kRopeFreeSeconds = 1.0;
    static constexpr double kAfterRope = 1.5;
    static constexpr double kAnimalMoveSeconds = 1.0;
    static constexpr double kAnimalGrowSeconds = 0.5;
    static constexpr float kFreedScale = 0.8f;
    static constexpr double kAfterAnimal = 2.5;
    static constexpr double kPanSeconds = 8.0;
    static constexpr double kAfterPan = 2.0;
    static constexpr double kBeforeFirstGame = 2.5;
    static constexpr double kIntroGap = 2.0;
    static constexpr double kOpenCategorySeconds = 2.0;
    static constexpr double kItemScaleSeconds = 0.3;
    static constexpr double kRevealDelay = 1.0;
    static constexpr double kPulseDelay = 0.8;
    static constexpr double kPulseSeconds = 0.5;
    static constexpr float kPulseScale = 1.5f;
    static constexpr double kGlowSeconds = 1.0;
    // The tutorial: the balloon rises from its park to the stop, the hand points beside it, it pops.
    static constexpr const char* kTutorialBalloonEmoji = "\xF0\x9F\x8E\x88";
    static constexpr const char* kTutorialHandEmoji = "\xF0\x9F\x91\x86";
    static constexpr engine::Vector2 kTutorialStop{0, 20};
    static constexpr engine::Vector2 kTutorialHandOffset{30, -85};
    static constexpr float kTutorialParkY = -1000;
    static constexpr double kTutorialRiseSeconds = 1.5;
    static constexpr double kTutorialStepSeconds = 1.0;
    static constexpr float kTutorialPopSize = 250;
    static constexpr engine::Vector2 kBalloonSize{130, 160};
    static constexpr int kPicturePixels = 84;
    static constexpr engine::Color kSky{0.62f, 0.84f, 0.98f, 1};

    // Where the target, its answers, the cage and the category cards stand. A portrait screen, 720 canvas units
    // wide, puts the target in the middle of the top clear of the back button, the answers below it, the cage
    // inside the screen and the six category cards in two rows of three.
    struct Layout {
        engine::Vector2 answerAnchor;
        engine::Vector2 answerAt;
        float optionsY;
        float cageX;  // the cage's anchor across the screen
        float cageY;
        int cardColumns;
        engine::Vector2 cardsSize;
        float cardsY;
    };
    static constexpr Layout kLandscape{.answerAnchor = {0, 1},
                                       .answerAt = {240, -90},
                                       .optionsY = -200,
                                       .cageX = 0.9f,
                                       .cageY = -380,
                                       .cardColumns = 6,
                                       .cardsSize = {1140, 150},
                                       .cardsY = 110};
    static constexpr Layout kPortrait{.answerAnchor = {0.5f, 1},
                                      .answerAt = {40, -100},
                                      .optionsY = -250,
                                      .cageX = 0.72f,
                                      .cageY = -540,
                                      .cardColumns = 3,
                                      .cardsSize = {600, 330},
                                      .cardsY = 220};
};
