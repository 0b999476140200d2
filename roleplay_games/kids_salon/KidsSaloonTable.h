#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The kids salon's pictures, places and tuning values. Canvas units are pixels of the reference layout;
// 100 of them are a world unit.
struct KidsSaloonTable {
    struct Profile {
        // A dropped tool (the face mask) lands this close to its placeholder, in world units, x and y (strict).
        float toolDropDistance;
        // A styling item lands this close to its target.
        float stylingDropDistance;
        // A rubbing tool looks for tagged spots this far around it, in world units.
        float rubRadius;
        // The countdown shows the foam or the water drops once it is this low.
        double effectAtSeconds;
        // Past this many counted overlaps a slot's drag step ends early and counting starts again.
        int overlapLimit;
        double waterDropStep;
        // The cleaning Done presses itself this long after the last tool.
        double cleanDoneDelay;
        double decoratePopupDelay;
        double confettiSeconds;
        double maskAnimationSeconds;
        // A nail item reports its category this much later than the others.
        double nailReportDelay;
        double expressionSeconds;
        double circleEffectSeconds;
        double heartEffectSeconds;
        double nailEffectSeconds;
        double resultPopupDelay;
        double idleHeadSeconds;
    };
    static constexpr Profile kProfile{5.0f, 2.0f, 0.5f, 2.5, 1000, 0.3, 1.0, 2.0, 3.0,
                                      2.0,  0.5,  5.0,  2.0, 1.0,  1.5, 0.2, 5.0};

    // The camera zoom's timings.
    struct Zoom {
        double inSeconds;
        double holdSeconds;  // from the start of the zoom in to the start of the zoom out
        double outSeconds;
        double settleSeconds;
    };
    static constexpr Zoom kZoom{1.0, 4.0, 1.0, 0.5};

    struct Kid {
        const char* name;
        const char* face;
        engine::Color hair;
        int style;  // the hairstyle the kid comes in with
    };
    static constexpr std::array<Kid, 4> kKids{{
        {"Mia", "\xF0\x9F\x98\x8A", {0.45f, 0.28f, 0.15f, 1}, 0},  // smiling face
        {"Leo", "\xF0\x9F\x98\x83", {0.95f, 0.75f, 0.30f, 1}, 1},  // grinning face
        {"Zoe", "\xF0\x9F\x99\x82", {0.20f, 0.15f, 0.12f, 1}, 2},  // slightly smiling face
        {"Sam", "\xF0\x9F\x98\x84", {0.80f, 0.35f, 0.15f, 1}, 1},  // grinning, smiling eyes
    }};

    // The cleaning tools in strip order: the first is dropped, the others rubbed.
    struct Tool {
        const char* name;
        const char* emoji;
        const char* voiceTag;  // the voice line that names it
    };
    static constexpr std::array<Tool, 5> kTools{{
        {"FaceMask", "\xF0\x9F\xA5\x92", "salon_facemask"},    // cucumber
        {"Shampoo", "\xF0\x9F\xA7\xB4", "salon_shampoo"},      // lotion bottle
        {"Shower", "\xF0\x9F\x9A\xBF", "salon_shower"},        // shower
        {"HairDryer", "\xF0\x9F\x92\xA8", "salon_hairdryer"},  // dash of warm air
        {"Comb", "\xF0\x9F\xAA\xAE", "salon_comb"},            // hair pick
    }};

    // The rubbing tools' sounds, by their index in the controller's list.
    struct ToolSound {
        const char* tool;
        int index;
    };
    static constexpr std::array<ToolSound, 4> kToolSounds{
        {{"Shampoo", 0}, {"HairDryer", 1}, {"Comb", 2}, {"Shower", 3}}};

    // The styling categories in guided order, each with its items and the zoom onto its part of the kid.
    struct Item {
        const char* name;
        const char* emoji;  // none: a swatch or a hairstyle drawn from shapes
        engine::Color color;
    };
    struct Category {
        const char* name;
        const char* icon;
        const char* voiceTag;
        std::array<Item, 3> items;
        // Camera size, and position from the kid's centre (world units, at the kid's own size), with and
        // without the banner of the Merrowin edition.
        float zoomSize;
        engine::Vector2 zoomAds;
        engine::Vector2 zoomPlain;
    };
    static constexpr std::array<Category, 4> kCategories{{
        {"HairColor",
         "\xF0\x9F\x8E\xA8",
         "salon_haircolor",  // palette
         {{{"Pink", nullptr, {1.0f, 0.45f, 0.70f, 1}},
           {"Blue", nullptr, {0.30f, 0.55f, 1.0f, 1}},
           {"Purple", nullptr, {0.62f, 0.35f, 0.90f, 1}}}},
         3.8f,
         {0, 0.5f},
         {0, 0.7f}},
        {"Hairstyle",
         "\xF0\x9F\x92\x87",
         "salon_hairstyle",  // haircut
         {{{"Curly", nullptr, {}}, {"Bob", nullptr, {}}, {"Buns", nullptr, {}}}},
         3.8f,
         {0, 0.5f},
         {0, 0.7f}},
        {"Nail",
         "\xF0\x9F\x92\x85",
         "salon_nails",  // nail polish
         {{{"NailStar", "\xE2\xAD\x90", {}},
           {"NailHeart", "\xF0\x9F\x92\x96", {}},
           {"NailFlower", "\xF0\x9F\x8C\xB8", {}}}},
         3.1f,
         {1.9f, -1.9f},
         {1.9f, -2.1f}},
        {"Accessories",
         "\xF0\x9F\x91\x91",
         "salon_accessories",  // crown
         {{{"Crown", "\xF0\x9F\x91\x91", {}}, {"Bow", "\xF0\x9F\x8E\x80", {}}, {"Flower", "\xF0\x9F\x8C\xBC", {}}}},
         4.0f,
         {0, 1.2f},
         {0, 1.4f}},
    }};
    static constexpr std::array<const char*, 4> kExpressions{{
        "\xF0\x9F\x98\x86",  // laughing
        "\xF0\x9F\x98\x8D",  // heart eyes
        "\xF0\x9F\xA4\xA9",  // star-struck
        "\xF0\x9F\x98\xAE",  // open mouth
    }};

    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 kid;  // the kid's centre
        float kidScale;
        bool pickerColumn;
        float pickerButton;
        engine::Vector2 toolStrip;  // centre of the tool strip
        bool toolColumn;
        engine::Vector2 categories;  // centre of the category row
        bool categoryColumn;
        engine::Vector2 items;  // centre of a category's item row
        bool itemColumn;
        engine::Vector2 countdown;
        float slot;
    };
    static constexpr Layout kLandscape{{1280, 720}, {0, 60}, 0.85f,     false, 230,        {0, -250}, false,
                                       {-520, -60}, true,    {0, -250}, false, {500, 120}, 100};
    static constexpr Layout kPortrait{{720, 1280}, {0, -40}, 1.0f,         true,  210,      {0, -500}, false,
                                      {0, 400},    false,    {-100, -500}, false, {0, 420}, 112};
};
