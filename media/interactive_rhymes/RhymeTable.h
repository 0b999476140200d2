#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The interactive rhymes: each rhyme's scene name (also the name of its object in the rhyme scene and what
// "RhymeName" stores), its tile, its tune on the soundfont and its spoken lyrics, and its tap characters.
// Places are canvas units of the 1280x720 reference from the screen's centre.
struct RhymeTable {
    struct Note {
        int key;  // MIDI
        double beats;
    };
    struct Character {
        const char* name;
        const char* idle[2];         // two frames, swapped slowly
        const char* tap[3];          // the tap animation's frames
        int repeats;                 // extra runs of the tap animation on the first tap
        const char* tapTag;          // the spoken sound at a tap's start
        engine::Vector2 at;          // in a landscape window (1280x720)
        engine::Vector2 portraitAt;  // in a portrait window (720x1280)
        int pixels;
    };
    struct Rhyme {
        const char* key;
        const char* title;
        const char* emoji;
        engine::Color sky;
        engine::Color ground;
        const char* lyricsTag;
        int program;  // General MIDI instrument of the tune
        Note tune[16];
        Character characters[3];
    };

    static constexpr double kSecondsPerBeat = 0.42;
    static constexpr float kBreathSeconds = 0.75f;

    static constexpr Rhyme kRhymes[] = {
        {"TwinkleStar",
         "Twinkle Star",
         "\xE2\xAD\x90",
         {0.14f, 0.17f, 0.40f, 1},
         {0.20f, 0.36f, 0.30f, 1},
         "RhymeTwinkleStar",
         10,  // music box
         {{60, 1},
          {60, 1},
          {67, 1},
          {67, 1},
          {69, 1},
          {69, 1},
          {67, 2},
          {65, 1},
          {65, 1},
          {64, 1},
          {64, 1},
          {62, 1},
          {62, 1},
          {60, 2},
          {0, 1},
          {0, 1}},
         {{"Star",
           {"\xE2\xAD\x90", "\xF0\x9F\x8C\x9F"},
           {"\xF0\x9F\x8C\x9F", "\xE2\x9C\xA8", "\xF0\x9F\x8C\xA0"},
           2,
           "RhymeTwinkle",
           {0, 20},
           {0, 120},
           190},
          {"Moon",
           {"\xF0\x9F\x8C\x9B", "\xF0\x9F\x8C\x9B"},
           {"\xF0\x9F\x8C\x9D", "\xF0\x9F\x8C\x9B", "\xF0\x9F\x8C\x9D"},
           0,
           "RhymeTwinkle",
           {-420, 60},
           {-200, 380},
           170},
          {"Owl",
           {"\xF0\x9F\xA6\x89", "\xF0\x9F\xA6\x89"},
           {"\xF0\x9F\xA6\x89", "\xF0\x9F\x98\xAE", "\xF0\x9F\xA6\x89"},
           1,
           "RhymeHoot",
           {420, -170},
           {190, -330},
           170}}},
        {"OldFarm",
         "On the Farm",
         "\xF0\x9F\x90\x84",
         {0.62f, 0.85f, 0.99f, 1},
         {0.45f, 0.75f, 0.36f, 1},
         "RhymeOldFarm",
         21,  // accordion
         {{67, 1},
          {67, 1},
          {67, 1},
          {62, 1},
          {64, 1},
          {64, 1},
          {62, 2},
          {71, 1},
          {71, 1},
          {69, 1},
          {69, 1},
          {67, 3},
          {0, 1},
          {0, 1},
          {0, 1},
          {0, 1}},
         {{"Cow",
           {"\xF0\x9F\x90\x84", "\xF0\x9F\x90\x84"},
           {"\xF0\x9F\x90\xAE", "\xF0\x9F\x90\x84", "\xF0\x9F\x90\xAE"},
           1,
           "RhymeMoo",
           {-320, -120},
           {-160, -60},
           220},
          {"Duck",
           {"\xF0\x9F\xA6\x86", "\xF0\x9F\xA6\x86"},
           {"\xF0\x9F\xA6\x86", "\xF0\x9F\x92\xA6", "\xF0\x9F\xA6\x86"},
           0,
           "RhymeQuack",
           {60, -170},
           {170, -260},
           170},
          {"Pig",
           {"\xF0\x9F\x90\x96", "\xF0\x9F\x90\x96"},
           {"\xF0\x9F\x90\xB7", "\xF0\x9F\x90\x96", "\xF0\x9F\x90\xB7"},
           1,
           "RhymeOink",
           {400, -110},
           {-120, -420},
           200}}},
    };
};
