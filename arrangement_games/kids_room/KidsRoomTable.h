#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The kids room's rooms, their categories in unlocking order, the items of each category, the drop targets
// (named so that each holds its category's name), the furniture animations and the tuning values.
struct KidsRoomTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // The first category of the open room reaches the menu this long after its drop.
        double firstCategoryReportSeconds;
        // The result picture's frame.
        engine::Vector2 screenshotSize;
        // The furniture animations' length.
        double animationSeconds;
    };
    static constexpr Profile kProfile{6.0f, 0.5, {500, 500}, 0.8};

    // How an item is drawn: a Noto drawing, or a shape in the item's colour.
    enum class Draw { Emoji, Wall, Floor, TableTop, CupboardBody };

    struct Item {
        const char* name;
        const char* emoji;  // Draw::Emoji only
        engine::Color colour;
    };
    // A target in the room, by its centre as fractions of the room (0,0 bottom left) and its size as
    // fractions of the layout's furniture unit; a width of 0 spans the whole room, the height then a fraction of
    // the room's.
    struct Target {
        const char* name;
        engine::Vector2 centre;
        engine::Vector2 size;
    };
    struct Category {
        const char* name;
        Draw draw;
        std::array<Item, 3> items;
        // The first target is the drop target; the others (windows) are dressed with it.
        std::span<const Target> targets;
        // The voice line that names the category.
        const char* voiceTag;
    };
    struct Room {
        const char* name;
        const char* emoji;  // the picker's picture
        engine::Color wall;
        engine::Color floor;
        std::span<const Category> categories;
    };

    static constexpr engine::Color kWood{0.72f, 0.50f, 0.32f, 1};
    static constexpr engine::Color kCream{0.98f, 0.95f, 0.88f, 1};
    static constexpr engine::Color kSky{0.55f, 0.75f, 0.95f, 1};

    // The back wall and the floor fill the room; the rest stands on or hangs from them.
    static constexpr Target kWall[] = {{"Wallpaper", {0.5f, 0.64f}, {0, 0.72f}}};
    static constexpr Target kFloor[] = {{"Flooring", {0.5f, 0.14f}, {0, 0.28f}}};
    static constexpr Target kLivingWindows[] = {{"Window", {0.22f, 0.66f}, {0.30f, 0.30f}},
                                                {"Pane", {0.78f, 0.66f}, {0.30f, 0.30f}}};
    static constexpr Target kLivingSofa[] = {{"Sofa", {0.34f, 0.30f}, {0.44f, 0.44f}}};
    static constexpr Target kLivingTable[] = {{"Table", {0.62f, 0.22f}, {0.36f, 0.10f}}};
    static constexpr Target kLivingCupboard[] = {{"Cupboard", {0.88f, 0.36f}, {0.24f, 0.50f}}};
    static constexpr Target kDiningChandelier[] = {{"Chandelier", {0.50f, 0.84f}, {0.22f, 0.22f}}};
    static constexpr Target kDiningWindows[] = {{"Window", {0.16f, 0.64f}, {0.26f, 0.30f}},
                                                {"Pane", {0.84f, 0.64f}, {0.26f, 0.30f}}};
    static constexpr Target kDiningFrame[] = {{"PhotoFrame", {0.50f, 0.58f}, {0.22f, 0.22f}}};
    static constexpr Target kDiningPlant[] = {{"Plant", {0.14f, 0.28f}, {0.34f, 0.34f}}};
    static constexpr Target kBedWindows[] = {{"Window", {0.72f, 0.66f}, {0.32f, 0.32f}}};
    static constexpr Target kBedBed[] = {{"Bed", {0.36f, 0.30f}, {0.56f, 0.56f}}};
    static constexpr Target kBedTable[] = {{"Table", {0.66f, 0.20f}, {0.22f, 0.10f}}};
    static constexpr Target kBedCupboard[] = {{"Cupboard", {0.90f, 0.36f}, {0.22f, 0.52f}}};

    static constexpr Category kFlooring{"Flooring",
                                        Draw::Floor,
                                        {{{"Flooring1", nullptr, kWood},
                                          {"Flooring2", nullptr, {0.55f, 0.80f, 0.70f, 1}},
                                          {"Flooring3", nullptr, {0.78f, 0.64f, 0.88f, 1}}}},
                                        kFloor,
                                        "kidsroom_floor"};
    static constexpr Category kWallpaper{"Wallpaper",
                                         Draw::Wall,
                                         {{{"Wallpaper1", nullptr, {1.0f, 0.84f, 0.72f, 1}},
                                           {"Wallpaper2", nullptr, {0.74f, 0.87f, 1.0f, 1}},
                                           {"Wallpaper3", nullptr, {1.0f, 0.95f, 0.62f, 1}}}},
                                         kWall,
                                         "kidsroom_wallpaper"};
    static constexpr std::array<Item, 3> kWindowViews{{{"Window1", "\xF0\x9F\x8C\x85", kSky},    // sunrise
                                                       {"Window2", "\xF0\x9F\x8F\x9E", kSky},    // park
                                                       {"Window3", "\xF0\x9F\x8C\x83", kSky}}};  // night

    static constexpr Category kLivingRoom[] = {
        kFlooring,
        kWallpaper,
        {"Window", Draw::Emoji, kWindowViews, kLivingWindows, "kidsroom_window"},
        {"Sofa",
         Draw::Emoji,
         {{{"Sofa1", "\xF0\x9F\x9B\x8B", kWood},
           {"Sofa2", "\xF0\x9F\xAA\x91", kWood},
           {"Sofa3", "\xF0\x9F\x92\xBA", kWood}}},
         kLivingSofa,
         "kidsroom_sofa"},
        {"Table",
         Draw::TableTop,
         {{{"Table1", nullptr, kWood},
           {"Table2", nullptr, {0.96f, 0.52f, 0.50f, 1}},
           {"Table3", nullptr, {0.45f, 0.65f, 0.90f, 1}}}},
         kLivingTable,
         "kidsroom_table"},
        {"Cupboard",
         Draw::CupboardBody,
         {{{"Cupboard1", nullptr, kWood},
           {"Cupboard2", nullptr, {0.55f, 0.78f, 0.55f, 1}},
           {"Cupboard3", nullptr, {0.95f, 0.70f, 0.80f, 1}}}},
         kLivingCupboard,
         "kidsroom_cupboard"},
    };
    static constexpr Category kDiningRoom[] = {
        {"Chandelier",
         Draw::Emoji,
         {{{"Chandelier1", "\xF0\x9F\x8F\xAE", kWood},
           {"Chandelier2", "\xF0\x9F\x92\xA1", kWood},
           {"Chandelier3", "\xF0\x9F\xAA\x94", kWood}}},
         kDiningChandelier,
         "kidsroom_lamp"},
        kWallpaper,
        kFlooring,
        {"Window", Draw::Emoji, kWindowViews, kDiningWindows, "kidsroom_window"},
        {"PhotoFrame",
         Draw::Emoji,
         {{{"PhotoFrame1", "\xF0\x9F\x8C\x88", kWood},
           {"PhotoFrame2", "\xF0\x9F\x90\xB1", kWood},
           {"PhotoFrame3", "\xF0\x9F\x8C\xBB", kWood}}},
         kDiningFrame,
         "kidsroom_picture"},
        {"Plant",
         Draw::Emoji,
         {{{"Plant1", "\xF0\x9F\xAA\xB4", kWood},
           {"Plant2", "\xF0\x9F\x8C\xB5", kWood},
           {"Plant3", "\xF0\x9F\x8C\xB7", kWood}}},
         kDiningPlant,
         "kidsroom_plant"},
    };
    static constexpr Category kBedRoom[] = {
        kWallpaper,
        kFlooring,
        {"Window", Draw::Emoji, kWindowViews, kBedWindows, "kidsroom_window"},
        {"Bed",
         Draw::Emoji,
         {{{"Bed1", "\xF0\x9F\x9B\x8F", kWood},
           {"Bed2", "\xF0\x9F\x9B\x8C", kWood},
           {"Bed3", "\xF0\x9F\xA7\xB8", kWood}}},
         kBedBed,
         "kidsroom_bed"},
        {"Table",
         Draw::TableTop,
         {{{"Table1", nullptr, kWood},
           {"Table2", nullptr, {0.98f, 0.80f, 0.40f, 1}},
           {"Table3", nullptr, {0.70f, 0.60f, 0.92f, 1}}}},
         kBedTable,
         "kidsroom_table"},
        {"Cupboard",
         Draw::CupboardBody,
         {{{"Cupboard1", nullptr, kWood},
           {"Cupboard2", nullptr, {0.52f, 0.74f, 0.92f, 1}},
           {"Cupboard3", nullptr, {0.96f, 0.66f, 0.56f, 1}}}},
         kBedCupboard,
         "kidsroom_cupboard"},
    };

    // Room ids are the picker's variant ids.
    static constexpr std::array<Room, 3> kRooms{{
        {"LivingRoom", "\xF0\x9F\x9B\x8B", {0.96f, 0.90f, 0.80f, 1}, {0.80f, 0.70f, 0.58f, 1}, kLivingRoom},
        {"DiningRoom", "\xF0\x9F\x8D\xBD", {0.93f, 0.92f, 0.84f, 1}, {0.78f, 0.72f, 0.62f, 1}, kDiningRoom},
        {"BedRoom", "\xF0\x9F\x9B\x8F", {0.90f, 0.90f, 0.96f, 1}, {0.74f, 0.70f, 0.80f, 1}, kBedRoom},
    }};

    // A placed item of one of these names plays the operation of the same position on the room's object of
    // that name; the operation plays the clip named after it without "Play" and logs that clip's name.
    struct Animation {
        int room;
        std::array<const char*, 3> items;
        const char* object;
        std::array<const char*, 3> operations;
    };
    static constexpr std::array<Animation, 9> kAnimations{{
        {0,
         {"Table1", "Table2", "Table3"},
         "Table",
         {"Playtab1LivAnimation", "Playtab2LivAnimation", "Playtab3LivAnimation"}},
        {0,
         {"Sofa1", "Sofa2", "Sofa3"},
         "Sofa",
         {"PlaySofa1LivAnimation", "PlaySofa2LivAnimation", "PlaySofa3LivAnimation"}},
        {0,
         {"Cupboard1", "Cupboard2", "Cupboard3"},
         "Cupboard",
         {"PlayCupB1LivAnimation", "PlayCupB2LivAnimation", "PlayCupB3LivAnimation"}},
        {1,
         {"PhotoFrame1", "PhotoFrame2", "PhotoFrame3"},
         "PhotoFrame",
         {"PlayPhoto1DinAnimation", "PlayPhoto2DinAnimation", "PlayPhoto3DinAnimation"}},
        {1,
         {"Chandelier1", "Chandelier2", "Chandelier3"},
         "Chandelier",
         {"PlayChand1DinAnimation", "PlayChand2DinAnimation", "PlayChand3DinAnimation"}},
        {1,
         {"Plant1", "Plant2", "Plant3"},
         "Plant",
         {"PlayPlant1DinAnimation", "PlayPlant2DinAnimation", "PlayPlant3DinAnimation"}},
        {2,
         {"Table1", "Table2", "Table3"},
         "Table",
         {"PlayTab1BedAnimation", "PlayTab2BedAnimation", "PlayTab3BedAnimation"}},
        {2, {"Bed1", "Bed2", "Bed3"}, "Bed", {"PlayBed1Animation", "PlayBed2Animation", "PlayBed3Animation"}},
        {2,
         {"Cupboard1", "Cupboard2", "Cupboard3"},
         "Cupboard",
         {"PlayCb1BedAnimation", "PlayCb2BedAnimation", "PlayCb3BedAnimation"}},
    }};

    struct Play {
        const char* object;
        const char* operation;
    };
    // What a placed item plays in a room; none for any other name or room.
    static constexpr Play AnimationFor(int room, std::string_view item) {
        for (const Animation& row : kAnimations) {
            if (row.room != room) continue;
            for (std::size_t i = 0; i < row.items.size(); ++i) {
                if (item == row.items[i]) return {row.object, row.operations[i]};
            }
        }
        return {nullptr, nullptr};
    }
    // The clip an operation plays: its name without "Play".
    static constexpr std::string_view ClipOf(std::string_view operation) {
        return operation.starts_with("Play") ? operation.substr(4) : operation;
    }
    // The room's first category, which reaches the menu late; empty for an unknown room.
    static constexpr std::string_view FirstCategory(int room) {
        if (room < 0 || room >= static_cast<int>(kRooms.size())) return {};
        return kRooms[static_cast<std::size_t>(room)].categories.front().name;
    }

    // Where the room sits on the reference canvas, from its centre, and the menus around it.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 roomCentre;
        engine::Vector2 roomSize;
        // The category buttons' row and the sub-menu's row, from the canvas centre.
        engine::Vector2 categoryRow;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        // The sub-menu stands along the left edge instead of lying in a row.
        bool subMenuColumn;
        // What a target's size is a fraction of.
        float furnitureUnit;
        // The picker's buttons.
        float pickerButton;
        bool pickerColumn;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .roomCentre = {0, 70},
                                       .roomSize = {980, 540},
                                       .categoryRow = {-54, -282},
                                       .categoryButton = 112,
                                       .categorySpacing = 16,
                                       .subMenuRow = {-530, -38},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .furnitureUnit = 540,
                                       .pickerButton = 300,
                                       .pickerColumn = false};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .roomCentre = {0, 150},
                                      .roomSize = {680, 840},
                                      .categoryRow = {0, -375},
                                      .categoryButton = 98,
                                      .categorySpacing = 12,
                                      .subMenuRow = {-110, -540},
                                      .subMenuButton = 132,
                                      .subMenuColumn = false,
                                      .furnitureUnit = 470,
                                      .pickerButton = 300,
                                      .pickerColumn = true};
};
