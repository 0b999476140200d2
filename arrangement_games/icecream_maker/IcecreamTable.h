#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The ice-cream maker's treats (cone, lolly, cup by variant id), their categories in unlocking order with
// the items of each, the drop spots (named so that each holds its category's name), the result placement
// and the tuning values.
struct IcecreamTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its spot in x and in y, in world units.
        float dropDistance;
        // The poof's scale on a fruit drop and on any other.
        float fruitEffectScale;
        float effectScale;
        double effectSeconds;
        // The result treat's first scale and the bite's delay on the collect-stars popup.
        float resultScale;
        double biteSeconds;
        int collectStars;
        // The treats' clips' length.
        double animationSeconds;
    };
    static constexpr Profile kProfile{4.0f, 2.0f, 5.0f, 2.0, 1.5f, 1.0, 5, 0.8};

    static constexpr int kCone = 0;
    static constexpr int kLolly = 1;
    static constexpr int kCup = 2;

    // The fruit category, whose poof is the small one.
    static constexpr std::string_view kFruits = "Fruits";
    // The object of the shown treat that carries its animation component.
    static constexpr std::string_view kAnimationHost = "Toppings";

    // How an item is drawn: a Noto drawing, or a shape in the item's colour.
    enum class Draw { Emoji, Scoop, Sauce, LollyBody };

    struct Item {
        const char* name;
        const char* emoji;  // Draw::Emoji only
        engine::Color colour;
    };
    // A drop spot on the treat, from the treat's centre, in canvas units.
    struct Spot {
        const char* name;
        engine::Vector2 centre;
        engine::Vector2 size;
    };
    struct Category {
        const char* name;
        Draw draw;
        std::span<const Item> items;
        Spot spot;
        // The voice line that names the category.
        const char* voiceTag;
    };
    struct Treat {
        const char* name;
        const char* emoji;  // the picker's picture
        std::span<const Category> categories;
    };

    static constexpr engine::Color kPink{1.0f, 0.62f, 0.74f, 1};
    static constexpr engine::Color kChocolate{0.48f, 0.29f, 0.18f, 1};
    static constexpr engine::Color kMint{0.62f, 0.92f, 0.76f, 1};
    static constexpr engine::Color kVanilla{1.0f, 0.95f, 0.78f, 1};
    static constexpr engine::Color kOrange{1.0f, 0.66f, 0.25f, 1};
    static constexpr engine::Color kBerry{0.72f, 0.45f, 0.90f, 1};
    static constexpr engine::Color kLime{0.65f, 0.88f, 0.35f, 1};
    static constexpr engine::Color kWafer{0.90f, 0.68f, 0.40f, 1};
    static constexpr engine::Color kStick{0.93f, 0.80f, 0.58f, 1};
    static constexpr engine::Color kCupColour{0.45f, 0.72f, 1.0f, 1};

    static constexpr Item kScoops[] = {
        {"Strawberry", nullptr, kPink}, {"Chocolate", nullptr, kChocolate}, {"Mint", nullptr, kMint}};
    static constexpr Item kLollyFlavours[] = {
        {"OrangeLolly", nullptr, kOrange}, {"BerryLolly", nullptr, kBerry}, {"LimeLolly", nullptr, kLime}};
    static constexpr Item kConeSauces[] = {{"ChocoSauce", nullptr, kChocolate}, {"Vanilla", nullptr, kVanilla}};
    static constexpr Item kLollySauces[] = {{"ChocoSauce", nullptr, kChocolate}, {"VanillaSauce", nullptr, kVanilla}};
    static constexpr Item kCupSauces[] = {{"ChocolateSauce", nullptr, kChocolate}, {"VanillaSauce", nullptr, kVanilla}};
    static constexpr Item kToppings[] = {{"Toppings1", "\xF0\x9F\x8D\xAC", kPink},   // candy
                                         {"Toppings2", "\xF0\x9F\x8D\xAA", kPink},   // cookie
                                         {"Toppings3", "\xF0\x9F\x8C\x9F", kPink}};  // star
    // The lolly's toppings are spelt in lower case.
    static constexpr Item kLollyToppings[] = {{"toppings1", "\xF0\x9F\x8D\xAC", kPink},
                                              {"toppings2", "\xF0\x9F\x8D\xAA", kPink},
                                              {"toppings3", "\xF0\x9F\x8C\x9F", kPink}};
    static constexpr Item kFruitItems[] = {{"fruit1", "\xF0\x9F\x8D\x92", kPink},   // cherries
                                           {"fruit2", "\xF0\x9F\x8D\x93", kPink},   // strawberry
                                           {"fruit3", "\xF0\x9F\x8D\x8C", kPink},   // banana
                                           {"fruit4", "\xF0\x9F\xAB\x90", kPink},   // blueberries
                                           {"fruit5", "\xF0\x9F\xA5\x9D", kPink}};  // kiwi

    static constexpr Category kConeCategories[] = {
        {"Flavour", Draw::Scoop, kScoops, {"FlavourSpot", {0, 60}, {230, 200}}, "icecream_flavour"},
        {"Sauce", Draw::Sauce, kConeSauces, {"SauceSpot", {0, 110}, {220, 110}}, "icecream_sauce"},
        {"Toppings", Draw::Emoji, kToppings, {"ToppingsSpot", {-50, 150}, {90, 90}}, "icecream_toppings"},
        {"Fruits", Draw::Emoji, kFruitItems, {"FruitsSpot", {40, 185}, {110, 110}}, "icecream_fruits"},
    };
    static constexpr Category kLollyCategories[] = {
        {"Flavour", Draw::LollyBody, kLollyFlavours, {"FlavourSpot", {0, 40}, {190, 300}}, "icecream_flavour"},
        {"Sauce", Draw::Sauce, kLollySauces, {"SauceSpot", {0, 130}, {190, 130}}, "icecream_sauce"},
        {"Toppings", Draw::Emoji, kLollyToppings, {"ToppingsSpot", {0, 60}, {100, 100}}, "icecream_toppings"},
    };
    static constexpr Category kCupCategories[] = {
        {"Flavour", Draw::Scoop, kScoops, {"FlavourSpot", {0, 40}, {250, 190}}, "icecream_flavour"},
        {"Sauce", Draw::Sauce, kCupSauces, {"SauceSpot", {0, 85}, {240, 110}}, "icecream_sauce"},
        {"Toppings", Draw::Emoji, kToppings, {"ToppingsSpot", {-60, 120}, {90, 90}}, "icecream_toppings"},
        {"Fruits", Draw::Emoji, kFruitItems, {"FruitsSpot", {45, 150}, {110, 110}}, "icecream_fruits"},
    };

    // Treat ids are the picker's variant ids.
    static constexpr std::array<Treat, 3> kTreats{{
        {"Cone", "\xF0\x9F\x8D\xA6", kConeCategories},
        {"Lolly", "\xF0\x9F\x8D\xAD", kLollyCategories},
        {"Cup", "\xF0\x9F\x8D\xA8", kCupCategories},
    }};

    // With ads shown in the Merrowin edition the lolly and the cup move aside for the banner (world units,
    // in the treats' holder).
    static constexpr engine::Vector3 kLollyAdPosition{-1.13f, 0.52f, 0};
    static constexpr engine::Vector3 kCupAdPosition{-3.37f, 1.96f, 0};

    // The result treat's place beside the result popup, by treat; any other id takes the cup's.
    struct ResultPlace {
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    static constexpr std::array<ResultPlace, 3> kResultPlaces{{
        {{-0.12f, -2.66f, 0}, {1.5f, 1.5f, 1.5f}},
        {{-1.73f, 2.0f, 0}, {1.5f, 1.5f, 1.5f}},
        {{-3.68f, 1.62f, 0}, {1.5f, 1.3f, 1.5f}},
    }};
    static constexpr const ResultPlace& ResultPlaceOf(int treat) {
        return treat == kCone ? kResultPlaces[0] : treat == kLolly ? kResultPlaces[1] : kResultPlaces[2];
    }
    // The sorting orders of the result treat's first five parts, front to back.
    static constexpr std::array<int, 5> kResultSortingOrders{15, 14, 13, 12, 11};

    // Where the treat sits on the reference canvas, and the menus around it.
    struct Layout {
        engine::Vector2 reference;
        // The treats' holder, from the canvas centre, and the canvas units of one of its units.
        engine::Vector2 treatCentre;
        float treatUnit;
        // The treat's drawing against its table sizes.
        float treatScale;
        engine::Vector2 categoryRow;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        float subMenuSpacing;
        bool subMenuColumn;
        float pickerButton;
        bool pickerColumn;
        // The result treat's holder beside the popup, and the canvas units of one of its units.
        engine::Vector2 resultCentre;
        float resultUnit;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .treatCentre = {120, 40},
                                       .treatUnit = 50,
                                       .treatScale = 0.75f,
                                       .categoryRow = {60, -282},
                                       .categoryButton = 112,
                                       .categorySpacing = 20,
                                       .subMenuRow = {-530, -80},
                                       .subMenuButton = 96,
                                       .subMenuSpacing = 10,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false,
                                       .resultCentre = {-400, 40},
                                       .resultUnit = 40};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .treatCentre = {0, 290},
                                      .treatUnit = 30,
                                      .treatScale = 1.0f,
                                      .categoryRow = {0, -250},
                                      .categoryButton = 108,
                                      .categorySpacing = 18,
                                      .subMenuRow = {0, -110},
                                      .subMenuButton = 110,
                                      .subMenuSpacing = 14,
                                      .subMenuColumn = false,
                                      .pickerButton = 300,
                                      .pickerColumn = true,
                                      .resultCentre = {0, 430},
                                      .resultUnit = 30};
};
