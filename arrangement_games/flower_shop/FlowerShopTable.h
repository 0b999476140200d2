#pragma once

#include <array>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The flower shop's three shops, the menu's categories in unlocking order with their items, and the tuning
// values of the drops, the blink of unfinished pots, the vase double tap and the watering close-up.
struct FlowerShopTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // The blink of an unfinished pot steps its colour this often.
        double blinkStepSeconds;
        // A second tap on a vase within this opens the vase panel.
        double doubleTapSeconds;
        // The watering close-up stays this long.
        double wateringSeconds;
        // A celebration copy grows by this and goes after that long.
        float effectScale;
        double effectSeconds;
        // The result picture's frame.
        engine::Vector2 screenshotSize;
        // A message card turned past this (degrees about z) takes the close-up's second slot.
        float secondCardAngle;
    };
    static constexpr Profile kProfile{2.0f, 0.5, 1.0, 3.0, 300.0f, 2.0, {500, 500}, 300.0f};

    // The blink's colours at each step of blinkStepSeconds from its start: red, white, red, red, red,
    // white, red, red; white at the end.
    static constexpr std::array<bool, 8> kBlinkRed{true, false, true, true, true, false, true, true};

    // The categories the logic knows by name.
    static constexpr const char* kVases = "PotAndVase";
    static constexpr const char* kFlowers = "Flower";
    static constexpr const char* kDecorations = "Decoration";
    static constexpr const char* kCards = "MessageCard";
    static constexpr const char* kBackground = "ShopBG";
    static constexpr const char* kWatering = "Water";
    static constexpr const char* kWateringCan = "WaterSpray";

    struct Item {
        const char* name;
        const char* emoji;  // nullptr: drawn as a shape in `colour`
        engine::Color colour;
    };
    struct Category {
        const char* name;
        std::array<Item, 3> items;
        // The voice line that names the category.
        const char* voiceTag;
    };
    // Unlocking order: the walls, the vases, the flowers, the decorations, the cards, the watering can.
    static constexpr std::array<Category, 6> kCategories{{
        {kBackground,
         {{{"ShopBG1", nullptr, {1.0f, 0.86f, 0.90f, 1}},
           {"ShopBG2", nullptr, {0.84f, 0.94f, 0.80f, 1}},
           {"ShopBG3", nullptr, {0.86f, 0.88f, 1.0f, 1}}}},
         "flower_walls"},
        {kVases,
         {{{"Vase1", "\xF0\x9F\x8F\xBA", {}},    // amphora
           {"Vase2", "\xF0\x9F\xAA\xB4", {}},    // potted plant
           {"Vase3", "\xF0\x9F\xA7\xBA", {}}}},  // basket
         "flower_vases"},
        {kFlowers,
         {{{"Flower1", "\xF0\x9F\x8C\xB9", {}},    // rose
           {"Flower2", "\xF0\x9F\x8C\xBB", {}},    // sunflower
           {"Flower3", "\xF0\x9F\x8C\xB7", {}}}},  // tulip
         "flower_flowers"},
        {kDecorations,
         {{{"Ribbon", "\xF0\x9F\x8E\x80", {}},
           {"Butterfly", "\xF0\x9F\xA6\x8B", {}},
           {"Ladybug", "\xF0\x9F\x90\x9E", {}}}},
         "flower_decorations"},
        {kCards,
         {{{"MessageCard1", "\xF0\x9F\x92\x8C", {}},  // love letter
           {"MessageCard2", "\xF0\x9F\x8E\xB4", {}},  // flower card
           {nullptr, nullptr, {}}}},
         "flower_cards"},
        {kWatering,
         {{{kWateringCan, "\xF0\x9F\x9A\xBF", {}},  // shower
           {nullptr, nullptr, {}},
           {nullptr, nullptr, {}}}},
         "flower_water"},
    }};

    struct Shop {
        const char* name;
        const char* emoji;  // the picker's picture
        engine::Color wall;
        engine::Color counter;
        int pots;
    };
    // Shop ids are the picker's variant ids.
    static constexpr std::array<Shop, 3> kShops{{
        {"RoseShop", "\xF0\x9F\x8C\xB9", {1.0f, 0.90f, 0.92f, 1}, {0.80f, 0.55f, 0.45f, 1}, 3},
        {"SunShop", "\xF0\x9F\x8C\xBB", {1.0f, 0.96f, 0.80f, 1}, {0.55f, 0.70f, 0.45f, 1}, 3},
        {"TulipShop", "\xF0\x9F\x8C\xB7", {0.90f, 0.92f, 1.0f, 1}, {0.60f, 0.50f, 0.78f, 1}, 3},
    }};
    static constexpr int kMaxPots = 3;

    // A message card's turn on its pot: the first leans right, the second left (past secondCardAngle).
    static constexpr std::array<float, 2> kCardAngles{10.0f, 350.0f};

    // The close-up's card slot of a card turned by `degrees` about z.
    static constexpr int CardSlot(float degrees) { return degrees > kProfile.secondCardAngle ? 1 : 0; }
    // The blink's colour at `seconds` from its start: red or white.
    static constexpr bool BlinkRedAt(double seconds) {
        if (seconds < 0) return false;
        const auto step = static_cast<std::size_t>(seconds / kProfile.blinkStepSeconds);
        return step < kBlinkRed.size() && kBlinkRed[step];
    }

    struct Layout {
        engine::Vector2 reference;
        // The shop's stage, from the canvas centre.
        engine::Vector2 stageCentre;
        engine::Vector2 stageSize;
        // The pots' centres from the stage's centre, and one pot's box.
        std::array<engine::Vector2, kMaxPots> pots;
        engine::Vector2 potSize;
        // The category buttons' row and the sub-menu's row or column, from the canvas centre.
        engine::Vector2 categoryRow;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        bool subMenuColumn;
        // The picker's buttons.
        float pickerButton;
        bool pickerColumn;
        // The watering close-up's box.
        float closeUp;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .stageCentre = {80, 70},
                                       .stageSize = {1000, 540},
                                       .pots = {{{-300, -40}, {0, -40}, {300, -40}}},
                                       .potSize = {250, 380},
                                       .categoryRow = {0, -282},
                                       .categoryButton = 112,
                                       .categorySpacing = 16,
                                       .subMenuRow = {-530, -38},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false,
                                       .closeUp = 520};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .stageCentre = {0, 100},
                                      .stageSize = {680, 720},
                                      .pots = {{{-170, 110}, {170, 110}, {0, -185}}},
                                      .potSize = {230, 330},
                                      .categoryRow = {0, -375},
                                      .categoryButton = 98,
                                      .categorySpacing = 12,
                                      .subMenuRow = {-0, -535},
                                      .subMenuButton = 132,
                                      .subMenuColumn = false,
                                      .pickerButton = 300,
                                      .pickerColumn = true,
                                      .closeUp = 560};
};
