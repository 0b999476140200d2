#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The cook's dishes (pizza 0, burger 1, pasta 2), their categories in unlocking order with the items of
// each, the dish animations by item name and the tuning values.
struct PBPTable {
    struct Profile {
        // A drop is taken when the copy is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // Done is offered this long after the dish is finished.
        double doneDelaySeconds;
        // The celebration on a hit: its scale factor and its life.
        float effectScale;
        double effectSeconds;
        // The burger's assembly: the base's move, the wait before the layers bob, the top bun's flight.
        double baseMoveSeconds;
        double bobbingAfterSeconds;
        double topBunFlightSeconds;
        // Serving the burger waits this long for its bobbing to settle.
        double burgerServeSeconds;
        // The result copy: the burger's place and the burger's and pasta's scale.
        float burgerResultX;
        float smallResultScale;
        // The result popup draws over the scene canvas while the dish shows.
        int resultCanvasOrder;
        int playCanvasOrder;
    };
    static constexpr Profile kProfile{2.8f, 1.5, 5.0f, 2.0, 1.0, 1.25, 5.0, 0.25, -1.2f, 0.6f, -9, 99};

    // How an item looks: a Noto drawing, or a shape in the item's colour.
    enum class Draw { Emoji, Sauce, Patty, Slice, Cube };

    struct Item {
        const char* name;
        Draw draw;
        const char* emoji;  // Draw::Emoji only
        engine::Color colour;
    };
    struct Category {
        // Also the name of its target on the dish.
        const char* name;
        const char* emoji;  // the category button's picture
        std::span<const Item> items;
        // Where its target sits on the dish, from the dish's centre, and its size, in canvas units.
        engine::Vector2 at;
        engine::Vector2 size;
        // The voice line that names the category when its button is tapped.
        const char* voiceTag;
    };
    struct Dish {
        const char* name;
        const char* emoji;  // the picker's picture
        std::span<const Category> categories;
    };

    static constexpr engine::Color kRed{0.86f, 0.16f, 0.12f, 1};
    static constexpr engine::Color kYellow{0.98f, 0.78f, 0.20f, 1};
    static constexpr engine::Color kGreen{0.35f, 0.68f, 0.25f, 1};

    static constexpr Item kSauces[] = {{"Red", Draw::Sauce, nullptr, kRed},
                                       {"Yellow", Draw::Sauce, nullptr, kYellow},
                                       {"Green", Draw::Sauce, nullptr, kGreen}};
    static constexpr Item kPizzaVegetables[] = {{"Bell Pepper", Draw::Emoji, "\xF0\x9F\xAB\x91", {}},
                                                {"Mix Veg 1", Draw::Emoji, "\xF0\x9F\xA5\xA6", {}},
                                                {"Olives", Draw::Emoji, "\xF0\x9F\xAB\x92", {}}};
    static constexpr Item kPizzaCheeses[] = {{"Mozzrila", Draw::Slice, nullptr, {0.99f, 0.97f, 0.88f, 1}},
                                             {"Chedder", Draw::Slice, nullptr, {1.0f, 0.62f, 0.15f, 1}},
                                             {"Permesan", Draw::Slice, nullptr, {0.98f, 0.88f, 0.55f, 1}}};
    static constexpr Item kBurgerVegetables[] = {{"Veg1", Draw::Emoji, "\xF0\x9F\xA5\xAC", {}},
                                                 {"Veg2", Draw::Emoji, "\xF0\x9F\x8D\x85", {}},
                                                 {"Veg3", Draw::Emoji, "\xF0\x9F\xA7\x85", {}}};
    static constexpr Item kPatties[] = {{"Crispy Patty", Draw::Patty, nullptr, {0.72f, 0.42f, 0.14f, 1}},
                                        {"Veg Patty", Draw::Patty, nullptr, {0.52f, 0.55f, 0.22f, 1}},
                                        {"Nonveg Patty", Draw::Patty, nullptr, {0.45f, 0.25f, 0.14f, 1}}};
    static constexpr Item kBurgerCheeses[] = {{"Chedder", Draw::Slice, nullptr, {1.0f, 0.62f, 0.15f, 1}},
                                              {"Mozzrilla", Draw::Slice, nullptr, {0.99f, 0.97f, 0.88f, 1}},
                                              {"Permesan", Draw::Slice, nullptr, {0.98f, 0.88f, 0.55f, 1}}};
    static constexpr Item kPastaVegetables[] = {{"Bell Pepper", Draw::Emoji, "\xF0\x9F\xAB\x91", {}},
                                                {"Mix Veg 1", Draw::Emoji, "\xF0\x9F\xA5\xA6", {}},
                                                {"Olives", Draw::Emoji, "\xF0\x9F\xAB\x92", {}}};
    static constexpr Item kPastaCheeses[] = {{"Chedder", Draw::Slice, nullptr, {1.0f, 0.62f, 0.15f, 1}},
                                             {"Mozzrila", Draw::Slice, nullptr, {0.99f, 0.97f, 0.88f, 1}},
                                             {"Parmesan", Draw::Slice, nullptr, {0.98f, 0.88f, 0.55f, 1}}};
    static constexpr Item kPastaToppings[] = {{"Corn", Draw::Emoji, "\xF0\x9F\x8C\xBD", {}},
                                              {"Panner", Draw::Cube, nullptr, {0.99f, 0.96f, 0.86f, 1}},
                                              {"Chicken-sausage", Draw::Emoji, "\xF0\x9F\x8C\xAD", {}}};

    static constexpr Category kPizza[] = {
        {"Sauce", "\xF0\x9F\x8D\x85", kSauces, {0, 0}, {330, 330}, "pbp_sauce"},
        {"Vegetable", "\xF0\x9F\xAB\x91", kPizzaVegetables, {-70, 40}, {150, 150}, "pbp_vegetables"},
        {"Cheese", "\xF0\x9F\xA7\x80", kPizzaCheeses, {80, -50}, {150, 110}, "pbp_cheese"}};
    static constexpr Category kBurger[] = {
        {"Vegetables", "\xF0\x9F\xA5\xAC", kBurgerVegetables, {0, -40}, {240, 120}, "pbp_vegetables"},
        {"Patty", "\xF0\x9F\x8D\x94", kPatties, {0, 30}, {300, 80}, "pbp_patty"},
        {"Cheese", "\xF0\x9F\xA7\x80", kBurgerCheeses, {0, 95}, {290, 50}, "pbp_cheese"}};
    static constexpr Category kPasta[] = {
        {"Sauce", "\xF0\x9F\x8D\x85", kSauces, {0, 10}, {230, 230}, "pbp_sauce"},
        {"Vegetables", "\xF0\x9F\xA5\xA6", kPastaVegetables, {-80, 50}, {120, 120}, "pbp_vegetables"},
        {"Cheese", "\xF0\x9F\xA7\x80", kPastaCheeses, {0, -70}, {140, 90}, "pbp_cheese"},
        {"Toppings", "\xF0\x9F\x8C\xBD", kPastaToppings, {80, 50}, {120, 120}, "pbp_toppings"}};
    static constexpr std::array<Dish, 3> kDishes{{{"Pizza", "\xF0\x9F\x8D\x95", kPizza},
                                                  {"Burger", "\xF0\x9F\x8D\x94", kBurger},
                                                  {"Pasta", "\xF0\x9F\x8D\x9D", kPasta}}};

    // What a dropped item plays: the class of dish whose component plays it, the object that carries
    // the component, and the clip. A dish that lacks the component plays nothing.
    enum class Player { None, Pizza, Burger, Pasta };
    struct Play {
        Player player;
        const char* clip;
    };
    static Play AnimationFor(int dish, std::string_view itemName);
    // The object that carries each dish's animation component.
    static const char* CarrierOf(Player player) { return player == Player::Pizza ? "Sauce" : "Vegetables"; }

    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 dishCentre;
        float dishScale;
        engine::Vector2 categoryRow;
        float categoryButton;
        float categorySpacing;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        bool subMenuColumn;
        float pickerButton;
        bool pickerColumn;
        // The result copy's anchor beside the popup, and canvas units a dish unit there.
        engine::Vector2 resultAt;
        float resultUnit;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .dishCentre = {60, 40},
                                       .dishScale = 1.0f,
                                       .categoryRow = {0, -282},
                                       .categoryButton = 112,
                                       .categorySpacing = 20,
                                       .subMenuRow = {-500, -30},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false,
                                       .resultAt = {-440, 100},
                                       .resultUnit = 75};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .dishCentre = {0, 200},
                                      .dishScale = 1.3f,
                                      .categoryRow = {0, -330},
                                      .categoryButton = 120,
                                      .categorySpacing = 16,
                                      .subMenuRow = {0, -520},
                                      .subMenuButton = 132,
                                      .subMenuColumn = false,
                                      .pickerButton = 300,
                                      .pickerColumn = true,
                                      .resultAt = {0, 400},
                                      .resultUnit = 100};
};
