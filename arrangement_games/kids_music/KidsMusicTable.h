#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The kids-music scene's pictures, places and notes. Places are canvas units from the centre of a 1280x720
// (landscape) or 720x1280 (portrait) reference, inside the room the overlay's corner buttons leave free.
struct KidsMusicTable {
    struct Layout {
        engine::Vector2 reference;
        // The middle and size of the play area.
        engine::Vector2 centre;
        engine::Vector2 area;
        bool portrait;
    };
    static constexpr Layout kLandscape{{1280, 720}, {-100, -70}, {880, 500}, false};
    static constexpr Layout kPortrait{{720, 1280}, {0, 60}, {660, 800}, true};

    static constexpr engine::Color kBackground{0.99f, 0.93f, 0.78f, 1};
    static constexpr engine::Color kStage{1, 1, 1, 0.45f};

    // General MIDI programs of the soundfont.
    static constexpr int kPianoProgram = 0;
    static constexpr int kGuitarProgram = 24;  // nylon strings
    static constexpr int kXylophoneProgram = 13;

    // The piano's white keys, middle C up to the C above; key 5 is the A above middle C (440 Hz).
    static constexpr std::array<int, 8> kPianoKeys = {60, 62, 64, 65, 67, 69, 71, 72};
    static constexpr double kPianoSeconds = 1.0;
    // A C major chord across the strings, so a strum always sounds well.
    static constexpr std::array<int, 5> kGuitarKeys = {48, 52, 55, 60, 64};
    static constexpr double kGuitarSeconds = 1.4;
    // The strings' spread: each string's band at least a finger wide.
    static constexpr float kGuitarStringsAcross = 520;
    static constexpr std::array<int, 8> kXylophoneKeys = {72, 74, 76, 77, 79, 81, 83, 84};
    static constexpr double kXylophoneSeconds = 0.8;
    static constexpr double kDrumSeconds = 0.7;

    struct Pad {
        const char* emoji;
        int key;  // the drum of the kit
        engine::Color colour;
        float size;  // shown, at the pads' resting scale
        engine::Vector2 landscape;
        engine::Vector2 portrait;
    };
    static constexpr std::array<Pad, 5> kPads = {{
        {"\xF0\x9F\xA5\x81", 38, {0.93f, 0.30f, 0.30f, 1}, 230, {-320, -110}, {-165, -200}},  // snare
        {"\xF0\x9F\xAA\x98", 36, {0.25f, 0.55f, 0.92f, 1}, 260, {0, -100}, {0, 60}},          // bass drum
        {"\xF0\x9F\x94\x94", 42, {0.98f, 0.78f, 0.20f, 1}, 210, {-170, 120}, {-165, 310}},    // hi-hat
        {"\xE2\x9C\xA8", 49, {0.70f, 0.45f, 0.90f, 1}, 210, {170, 120}, {165, 310}},          // crash cymbal
        {"\xE2\xAD\x90", 50, {0.40f, 0.78f, 0.35f, 1}, 230, {320, -110}, {165, -200}},        // high tom
    }};

    static constexpr std::array<engine::Color, 8> kRainbow = {{{0.93f, 0.26f, 0.26f, 1},
                                                               {0.98f, 0.55f, 0.18f, 1},
                                                               {0.98f, 0.83f, 0.20f, 1},
                                                               {0.45f, 0.80f, 0.30f, 1},
                                                               {0.20f, 0.72f, 0.72f, 1},
                                                               {0.26f, 0.52f, 0.93f, 1},
                                                               {0.55f, 0.38f, 0.88f, 1},
                                                               {0.90f, 0.40f, 0.75f, 1}}};

    // The picker's buttons, by instrument id.
    struct Choice {
        const char* name;
        const char* emoji;  // nullptr: the xylophone's own little bars
        engine::Color fill;
    };
    static constexpr std::array<Choice, 4> kChoices = {{{"Piano", "\xF0\x9F\x8E\xB9", {0.85f, 0.93f, 1, 1}},
                                                        {"Drums", "\xF0\x9F\xA5\x81", {1, 0.88f, 0.86f, 1}},
                                                        {"Guitar", "\xF0\x9F\x8E\xB8", {1, 0.94f, 0.80f, 1}},
                                                        {"Xylophone", nullptr, {0.88f, 0.97f, 0.86f, 1}}}};
    static constexpr float kChoiceSize = 250;

    // The result's pictures; picture 1 is drawn larger and so shown at a smaller scale.
    static constexpr std::array<const char*, 4> kResultPictures = {"\xF0\x9F\x8E\xB9", "\xF0\x9F\xA5\x81",
                                                                   "\xF0\x9F\x8E\xB8", "\xF0\x9F\x8E\xB7"};
    static constexpr float kResultPicture = 100;
};
