#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The birthday party's three parties, their menu categories in unlocking order with three items each, the
// drop targets (each named after its category), the scene animations of the placed items and the tuning
// values.
struct BirthdayPartyTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // The placed item's animation starts this long after the drop.
        double animationDelay;
        // A drop's effect plays this long, then goes.
        double effectSeconds;
        // The reveal once every category is used: the closing decoration waits, then grows in, and Done shows
        // revealHold after the growing began.
        double revealWait;
        double revealGrow;
        double revealHold;
        // Each balloon's rise takes a whole number of seconds in [riseMin, riseMax], drawn again every
        // riseRedraw seconds.
        int riseMin;
        int riseMax;
        double riseRedraw;
        // Below this local y a balloon takes a new lane, x drawn in [laneMin, laneMax].
        float laneBelow;
        float laneMin;
        float laneMax;
        // The confetti of a popped balloon goes after this long.
        double confettiSeconds;
        // The hint box shows, then hides, this long each.
        double blinkSeconds;
        // The Next button moves the game on after this long.
        double nextSeconds;
        engine::Vector2 screenshotSize;
        double animationSeconds;
    };
    static constexpr Profile kProfile{.dropDistance = 5.0f,
                                      .animationDelay = 0.15,
                                      .effectSeconds = 2.0,
                                      .revealWait = 0.8,
                                      .revealGrow = 0.6,
                                      .revealHold = 1.5,
                                      .riseMin = 5,
                                      .riseMax = 7,
                                      .riseRedraw = 6.0,
                                      .laneBelow = -750.0f,
                                      .laneMin = -450.0f,
                                      .laneMax = 550.0f,
                                      .confettiSeconds = 2.0,
                                      .blinkSeconds = 0.5,
                                      .nextSeconds = 0.7,
                                      .screenshotSize = {500, 500},
                                      .animationSeconds = 0.8};

    // How an item is drawn: a Noto drawing, a table with its cloth in the item's colour, or the wall's banner.
    enum class Draw { Emoji, TableCloth, Banner };

    struct Item {
        const char* name;
        const char* emoji;
        engine::Color colour;
    };
    struct Category {
        const char* name;
        Draw draw;
        std::array<Item, 3> items;
        // The voice line that names the category.
        const char* voiceTag;
    };
    struct Party {
        const char* name;
        const char* emoji;  // the picker's and the backdrop's picture
        engine::Color sky;
        engine::Color ground;
        // The wordings on the party's wall, for the items Wall1 to Wall3.
        std::array<const char*, 3> wordings;
    };

    static constexpr Category kCategories[] = {
        {"Table",
         Draw::TableCloth,
         {{{"Table1", nullptr, {0.96f, 0.52f, 0.60f, 1}},
           {"Table2", nullptr, {0.45f, 0.70f, 0.95f, 1}},
           {"Table3", nullptr, {0.98f, 0.80f, 0.35f, 1}}}},
         "party_table"},
        {"Cake",
         Draw::Emoji,
         {{{"Cake1", "\xF0\x9F\x8E\x82", {1, 1, 1, 1}},    // birthday cake
           {"Cake2", "\xF0\x9F\x8D\xB0", {1, 1, 1, 1}},    // shortcake
           {"Cake3", "\xF0\x9F\xA7\x81", {1, 1, 1, 1}}}},  // cupcake
         "party_cake"},
        {"Wall",
         Draw::Banner,
         {{{"Wall1", nullptr, {0.95f, 0.35f, 0.45f, 1}},
           {"Wall2", nullptr, {0.30f, 0.65f, 0.95f, 1}},
           {"Wall3", nullptr, {0.55f, 0.80f, 0.35f, 1}}}},
         "party_banner"},
        {"Present",
         Draw::Emoji,
         {{{"Present1", "\xF0\x9F\x8E\x81", {1, 1, 1, 1}},    // wrapped gift
           {"Present2", "\xF0\x9F\xA7\xB8", {1, 1, 1, 1}},    // teddy bear
           {"Present3", "\xF0\x9F\xAA\x80", {1, 1, 1, 1}}}},  // yo-yo
         "party_present"},
    };

    // Party ids are the picker's variant ids.
    static constexpr std::array<Party, 3> kParties{{
        {"GardenParty",
         "\xF0\x9F\x8C\xB3",
         {0.72f, 0.88f, 1.0f, 1},
         {0.55f, 0.82f, 0.45f, 1},
         {"Wordings1", "Wordings2", "Wordings3"}},
        {"HallParty",
         "\xF0\x9F\x8E\x89",
         {1.0f, 0.86f, 0.92f, 1},
         {0.86f, 0.66f, 0.50f, 1},
         {"Wordings4", "Wordings5", "Wordings6"}},
        {"BeachParty",
         "\xF0\x9F\x8F\x96",
         {0.62f, 0.86f, 0.98f, 1},
         {0.98f, 0.88f, 0.62f, 1},
         {"Wordings7", "Wordings8", "Wordings9"}},
    }};
    static constexpr const char* kWording = "HAPPY BIRTHDAY!";

    // A placed item of one of these names plays the operation of the same position on the party's object of
    // that name; the operation plays the clip named after it without "Play".
    struct Animation {
        int party;
        std::array<const char*, 3> items;
        std::array<const char*, 3> objects;
        std::array<const char*, 3> operations;
    };
    static constexpr std::array<Animation, 9> kAnimations{{
        {0,
         {"Table1", "Table2", "Table3"},
         {"Table", "Table", "Table"},
         {"Playtable1Animation", "Playtable2Animation", "Playtable3Animation"}},
        {0,
         {"Cake1", "Cake2", "Cake3"},
         {"Cake", "Cake", "Cake"},
         {"PlayCake1Animation", "PlayCake2Animation", "PlayCake3Animation"}},
        {0,
         {"Wall1", "Wall2", "Wall3"},
         {"Wordings1", "Wordings2", "Wordings3"},
         {"PlayWord1Animation", "PlayWord2Animation", "PlayWord3Animation"}},
        {1,
         {"Table1", "Table2", "Table3"},
         {"Table", "Table", "Table"},
         {"Playtab1Loc2Animation", "Playtab2Loc2Animation", "Playtab3Loc2Animation"}},
        {1,
         {"Cake1", "Cake2", "Cake3"},
         {"Cake", "Cake", "Cake"},
         {"PlayCake1Loc2Animation", "PlayCake2Loc2Animation", "PlayCake3Loc2Animation"}},
        {1,
         {"Wall1", "Wall2", "Wall3"},
         {"Wordings4", "Wordings5", "Wordings6"},
         {"PlayWord1Loc2Animation", "PlayWord2Loc2Animation", "PlayWord3Loc2Animation"}},
        {2,
         {"Table1", "Table2", "Table3"},
         {"Table", "Table", "Table"},
         {"Playtab1Loc3Animation", "Playtab2Loc3Animation", "Playtab3Loc3Animation"}},
        {2,
         {"Cake1", "Cake2", "Cake3"},
         {"Cake", "Cake", "Cake"},
         {"PlayCake1Loc3Animation", "PlayCake2Loc3Animation", "PlayCake3Loc3Animation"}},
        {2,
         {"Wall1", "Wall2", "Wall3"},
         {"Wordings7", "Wordings8", "Wordings9"},
         {"PlayWord1Loc3Animation", "PlayWord2Loc3Animation", "PlayWord3Loc3Animation"}},
    }};

    struct Play {
        const char* object;
        const char* operation;
    };
    // What a placed item plays in a party: any party id past the second plays the third party's table.
    static constexpr Play AnimationFor(int party, std::string_view item) {
        const int row = party <= 0 ? 0 : party == 1 ? 1 : 2;
        for (const Animation& animation : kAnimations) {
            if (animation.party != row) continue;
            for (std::size_t i = 0; i < animation.items.size(); ++i) {
                if (item == animation.items[i]) return {animation.objects[i], animation.operations[i]};
            }
        }
        return {nullptr, nullptr};
    }
    // The clip an operation plays: its name without "Play".
    static constexpr std::string_view ClipOf(std::string_view operation) {
        return operation.starts_with("Play") ? operation.substr(4) : operation;
    }

    // Where the party sits on the reference canvas and the menus around it.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 partyCentre;
        engine::Vector2 partySize;
        // Targets from the party's centre, and sizes.
        engine::Vector2 table;
        engine::Vector2 tableSize;
        engine::Vector2 cake;
        float cakeSize;
        engine::Vector2 wall;
        engine::Vector2 wallSize;
        engine::Vector2 present;
        float presentSize;
        // The category buttons' row and the sub-menu's row, from the canvas centre.
        engine::Vector2 categoryRow;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        bool subMenuColumn;
        float pickerButton;
        bool pickerColumn;
        // The balloons' lanes are scaled by this across the screen (the balloons themselves keep their size).
        float laneScale;
        float balloonSize;
        bool portrait;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .partyCentre = {60, 60},
                                       .partySize = {1000, 560},
                                       .table = {-40, -130},
                                       .tableSize = {360, 130},
                                       .cake = {-40, 0},
                                       .cakeSize = 150,
                                       .wall = {0, 180},
                                       .wallSize = {760, 150},
                                       .present = {250, -150},
                                       .presentSize = 150,
                                       .categoryRow = {0, -290},
                                       .categoryButton = 112,
                                       .categorySpacing = 24,
                                       .subMenuRow = {-530, -20},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false,
                                       .laneScale = 1.0f,
                                       .balloonSize = 150,
                                       .portrait = false};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .partyCentre = {0, 150},
                                      .partySize = {680, 820},
                                      .table = {0, -200},
                                      .tableSize = {340, 130},
                                      .cake = {0, -70},
                                      .cakeSize = 150,
                                      .wall = {0, 200},
                                      .wallSize = {620, 150},
                                      .present = {220, -330},
                                      .presentSize = 140,
                                      .categoryRow = {0, -360},
                                      .categoryButton = 110,
                                      .categorySpacing = 24,
                                      .subMenuRow = {-90, -540},
                                      .subMenuButton = 130,
                                      .subMenuColumn = false,
                                      .pickerButton = 300,
                                      .pickerColumn = true,
                                      .laneScale = 0.62f,
                                      .balloonSize = 140,
                                      .portrait = true};
};
