#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "learning_games/shell/ActivityProfile.h"

// The spelling game's place in the app and its tuning: the words with their pictures and spoken words,
// the letter colours, the two layouts, the gift box's colours and the round's pace.
struct WordplayTable {
    // The bottom banner; back returns where the game was opened from and hides it.
    static constexpr ActivityProfile kProfile{"wordplay", ActivityProfile::Banner{0, 0}, false,
                                              ActivityProfile::BackTarget::PreviousScene, true};

    struct Word {
        const char* name;   // as written: the spelled word and the revealed picture's skin
        const char* emoji;  // the art kit's picture of the thing
        const char* voice;  // the spoken word's tag among the app's voice lines
    };
    // "Strawberry" has ten letters and is never drawn; "Ice Cream" leaves a gap between its two words.
    static constexpr Word kWords[] = {
        {"Cat", "\xF0\x9F\x90\xB1", "Cat"},
        {"Dog", "\xF0\x9F\x90\xB6", "Dog"},
        {"Fish", "\xF0\x9F\x90\x9F", "Fish"},
        {"Duck", "\xF0\x9F\xA6\x86", "duck"},
        {"Apple", "\xF0\x9F\x8D\x8E", "Apple"},
        {"Banana", "\xF0\x9F\x8D\x8C", "Banana"},
        {"Bus", "\xF0\x9F\x9A\x8C", "Bus"},
        {"Car", "\xF0\x9F\x9A\x97", "Car"},
        {"Star", "\xE2\xAD\x90", "star"},
        {"House", "\xF0\x9F\x8F\xA0", "house"},
        {"Ice Cream", "\xF0\x9F\x8D\xA6", "Ice Cream"},
        {"Butterfly", "\xF0\x9F\xA6\x8B", "butterfly"},
        {"Strawberry", "\xF0\x9F\x8D\x93", "Strawberry"},
    };

    static constexpr const char* kTitleVoice = "Wordplay";
    static constexpr const char* kCheerVoice = "WordplayCheer";

    // Several tile colours per letter, so the same letter does not always look alike.
    static constexpr engine::Color kLetterColours[] = {
        {0.93f, 0.30f, 0.33f, 1}, {0.20f, 0.55f, 0.95f, 1}, {0.25f, 0.72f, 0.35f, 1},
        {0.98f, 0.58f, 0.12f, 1}, {0.62f, 0.38f, 0.90f, 1},
    };
    static constexpr engine::Color kSky{0.99f, 0.93f, 0.80f, 1};
    static constexpr engine::Color kSlotShade{0.35f, 0.30f, 0.28f, 0.22f};
    static constexpr engine::Color kSlotLetter{0.35f, 0.30f, 0.28f, 0.45f};

    static constexpr float kPadding = 0.2f;
    static constexpr float kSlotAbove = 0.5f;
    static constexpr float kDragRange = 0.5f;

    struct Layout {
        engine::Vector3 picture;
        int picturePixels;
        engine::Vector3 box;
        float boxScale;
        float slotTemplateY;
        float tileBelow;  // tiles sit this far below the slot template
        // A letter's tile and slot, in texture pixels (100 a world unit): nine of them and their gaps fit
        // the reference width.
        int tilePixels;
        int letterPixels;
        int revealPixels;  // the revealed picture at its full size
        // The skip button on the canvas: its anchor and its centre from there, reference pixels.
        engine::Vector2 skipAnchor;
        engine::Vector2 skipPlace;
    };
    // Landscape: nine tiles take the whole width, so the skip button sits in the top corner.
    static constexpr Layout kLandscape{{0, 1.85f, 0}, 250,    {-3.6f, 1.2f, 0}, 1.0f, -1.0f, 0.8f, 110, 84,
                                       300,           {1, 1}, {-96, -96}};
    // Portrait: the box on top, a bigger picture, bigger tiles and more room between the slots and the tiles.
    static constexpr Layout kPortrait{{0, 2.6f, 0}, 500, {0, 6.9f, 0}, 1.5f,   -3.2f,      2.6f,
                                      114,          88,  440,          {1, 0}, {-110, 110}};

    // The round's pace, seconds.
    static constexpr double kFirstOpeningWait = 1.0;
    static constexpr double kBoxGrowSeconds = 0.5;
    static constexpr double kBeforeStart = 0.5;
    static constexpr double kTileGap = 0.2;
    static constexpr double kTileGrowSeconds = 0.25;
    static constexpr double kShakeSeconds = 1.0;
    static constexpr float kShakeStrength = 10.0f;
    static constexpr float kMainShakeStrength = 30.0f;
    static constexpr double kLetterTrim = 0.3;
    static constexpr double kNextRoundDelay = 0.8;
    static constexpr double kIdleSeconds = 3.0;
    static constexpr double kIdleRest = 3.0;
    static constexpr float kPanelDrop = 1.0f;

    static constexpr const char* kGiftSkins[] = {"GreenSkin", "PurpleSkin", "RedSkin", "YellowSkin"};
    static constexpr engine::Color kGiftColours[] = {
        {0.30f, 0.75f, 0.35f, 1}, {0.62f, 0.38f, 0.88f, 1}, {0.92f, 0.27f, 0.30f, 1}, {0.98f, 0.80f, 0.18f, 1}};
};
