#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The fashion dress-up's kids, their clothes categories in menu order, the items of each category, where each
// category's target sits on the kid, the faces the kid pulls after a good drop, and the tuning values.
struct DressUpTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // The boy's pants and the girl's handbag reach the menu this long after their drop.
        double lateReportSeconds;
        // An expression shows this long after a good drop, for this long.
        double expressionDelaySeconds;
        double expressionSeconds;
        // The kid grows to this scale over this long when the dressing starts.
        float kidScale;
        double kidScaleSeconds;
        // The result popup's canvas while the dressed kid shows on it, and after.
        int resultSortingOrder;
        int restoredSortingOrder;
    };
    static constexpr Profile kProfile{2.0f, 0.5, 0.5, 3.0, 1.3f, 1.0, -5, 8};

    // The boy's sub-item lists scroll only this far for these categories.
    struct ScrollLimit {
        const char* category;
        float maxValue;
    };
    static constexpr std::array<ScrollLimit, 3> kBoyScrollLimits{{{"Shirt", 1300}, {"Pant", 950}, {"Footwear", 450}}};
    // The scroll limit of a boy's category, or none.
    static constexpr const ScrollLimit* BoyScrollLimit(std::string_view category) {
        for (const ScrollLimit& limit : kBoyScrollLimits) {
            if (category == limit.category) return &limit;
        }
        return nullptr;
    }

    struct Item {
        const char* name;
        const char* emoji;
    };
    // A category's target on the kid: its centre from the kid's centre and its size, in canvas units. Footwear
    // stands on the left foot; its pair, mirrored, on the right.
    struct Category {
        const char* name;
        std::array<Item, 3> items;
        engine::Vector2 centre;
        engine::Vector2 size;
        // The voice line that names the category.
        const char* voiceTag;
    };
    static constexpr float kPairOffset = 80;

    struct Expression {
        const char* emoji;
        const char* voiceTag;
    };
    struct Kid {
        const char* name;
        const char* head;    // the kid's head drawing
        const char* picker;  // the picker's picture
        engine::Color skin;
        engine::Color undershirt;
        // The category whose drop reaches the menu late.
        const char* lateCategory;
        std::span<const Category> categories;
    };

    static constexpr Category kBoyClothes[] = {
        {"Shirt",
         {{{"Shirt1", "\xF0\x9F\x91\x95"}, {"Shirt2", "\xF0\x9F\xA7\xA5"}, {"Shirt3", "\xF0\x9F\x8E\xBD"}}},
         {0, 6},
         {250, 210},
         "dressup_shirt"},
        {"Pant",
         {{{"Pant1", "\xF0\x9F\x91\x96"}, {"Pant2", "\xF0\x9F\xA9\xB3"}, {"Pant3", "\xF0\x9F\xA9\xB2"}}},
         {0, -110},
         {150, 150},
         "dressup_pants"},
        {"Footwear",
         {{{"Footwear1", "\xF0\x9F\x91\x9F"}, {"Footwear2", "\xF0\x9F\xA5\xBE"}, {"Footwear3", "\xF0\x9F\xA9\xB4"}}},
         {-40, -212},
         {84, 64},
         "dressup_shoes"},
        {"Hat",
         {{{"Hat1", "\xF0\x9F\xA7\xA2"}, {"Hat2", "\xF0\x9F\x8E\xA9"}, {"Hat3", "\xF0\x9F\x91\x91"}}},
         {0, 200},
         {120, 84},
         "dressup_hat"},
    };
    static constexpr Category kGirlClothes[] = {
        {"Shirt",
         {{{"Shirt1", "\xF0\x9F\x91\x9A"}, {"Shirt2", "\xF0\x9F\x91\x97"}, {"Shirt3", "\xF0\x9F\x91\x98"}}},
         {0, 6},
         {250, 210},
         "dressup_shirt"},
        {"Pant",
         {{{"Pant1", "\xF0\x9F\xA9\xB3"}, {"Pant2", "\xF0\x9F\x91\x96"}, {"Pant3", "\xF0\x9F\xA9\xB1"}}},
         {0, -110},
         {150, 150},
         "dressup_pants"},
        {"Handbag",
         {{{"Handbag1", "\xF0\x9F\x91\x9C"}, {"Handbag2", "\xF0\x9F\x91\x9B"}, {"Handbag3", "\xF0\x9F\x8E\x92"}}},
         {150, -40},
         {100, 100},
         "dressup_bag"},
        {"Footwear",
         {{{"Footwear1", "\xF0\x9F\x91\xA0"}, {"Footwear2", "\xF0\x9F\x91\xA1"}, {"Footwear3", "\xF0\x9F\xA5\xBF"}}},
         {-40, -212},
         {84, 64},
         "dressup_shoes"},
    };

    // Kid ids are the picker's variant ids: 0 the boy, 1 the girl.
    static constexpr std::array<Kid, 2> kKids{{
        {"Boy",
         "\xF0\x9F\x91\xA6",
         "\xF0\x9F\x91\xA6",
         {0.98f, 0.80f, 0.62f, 1},
         {0.93f, 0.95f, 1.0f, 1},
         "Pant",
         kBoyClothes},
        {"Girl",
         "\xF0\x9F\x91\xA7",
         "\xF0\x9F\x91\xA7",
         {0.98f, 0.80f, 0.62f, 1},
         {1.0f, 0.93f, 0.96f, 1},
         "Handbag",
         kGirlClothes},
    }};

    // The faces a kid pulls after a good drop, with the word it says; one list serves both kids.
    static constexpr std::array<Expression, 4> kExpressions{{
        {"\xF0\x9F\x98\x84", "dressup_wow"},
        {"\xF0\x9F\xA4\xA9", "dressup_love_it"},
        {"\xF0\x9F\x98\x8A", "dressup_so_pretty"},
        {"\xF0\x9F\x98\x8E", "dressup_cool"},
    }};

    // The seconds before a used category reaches the menu for the chosen kid.
    static constexpr double ReportDelay(std::string_view category, int kid) {
        if (kid < 0 || kid >= static_cast<int>(kKids.size())) return 0.0;
        return category == kKids[static_cast<std::size_t>(kid)].lateCategory ? kProfile.lateReportSeconds : 0.0;
    }

    // Where the boy's and the girl's roots stand while a banner shows.
    static constexpr engine::Vector3 kBannerRoom[] = {{1.47f, 2.0f, 0.0f}, {1.03f, 2.5f, 0.0f}};

    // The layout on the reference canvas.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 kidCentre;
        engine::Vector2 categoryRow;
        // The categories stand in a column instead of lying in a row.
        bool categoryColumn;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        bool subMenuColumn;
        float pickerButton;
        bool pickerColumn;
        engine::Vector2 resultAt;
        float resultScale;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .kidCentre = {60, 0},
                                       .categoryRow = {500, -60},
                                       .categoryColumn = true,
                                       .categoryButton = 108,
                                       .categorySpacing = 16,
                                       .subMenuRow = {-440, -20},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false,
                                       .resultAt = {-510, 10},
                                       .resultScale = 0.8f};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .kidCentre = {0, 160},
                                      .categoryRow = {0, -360},
                                      .categoryColumn = false,
                                      .categoryButton = 110,
                                      .categorySpacing = 16,
                                      .subMenuRow = {0, -548},
                                      .subMenuButton = 132,
                                      .subMenuColumn = false,
                                      .pickerButton = 300,
                                      .pickerColumn = true,
                                      .resultAt = {0, 410},
                                      .resultScale = 0.72f};
};
