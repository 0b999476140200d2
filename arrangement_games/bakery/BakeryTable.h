#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The bakery's bakes (cake, cupcake, cookies by the picker's index), their ingredients, trays and
// decorations, the result placement and the tuning values of the recipe steps.
struct BakeryTable {
    struct Profile {
        // A drop is taken when it is closer than this to its target in x and in y, in world units.
        float dropDistance;
        // The bowl count: the wait after a drop, after the bowl is full, after the pop.
        double bowlCheckSeconds;
        double bowlFullSeconds;
        double bowlPopSeconds;
        // The bowl in the oven: the door closes, then the oven starts this much later.
        double ovenDoorSeconds;
        // The oven's countdown starts at this number and shows every number for a second.
        int countdownFrom;
        double countdownStepSeconds;
        double mixSeconds;
        // The tray: the pour starts this much after the step, each pour lasts the pour time, the tray
        // moves on this much after the last.
        double pourStartSeconds;
        double pourSeconds;
        double trayMoveOnSeconds;
        // The finished bake: the hand hides, the decorate popup opens, the confetti goes.
        double finalHandSeconds;
        double finalPopupSeconds;
        double finalConfettiSeconds;
        // The bowl glides in, the oven glides and grows, the door opens: one tween time each.
        double ovenTweenSeconds;
        engine::Vector2 screenshotSize;
        // Cookies' decoration column spacing.
        float cookieSpacing;
    };
    static constexpr Profile kProfile{.dropDistance = 2.0f,
                                      .bowlCheckSeconds = 0.2,
                                      .bowlFullSeconds = 1.0,
                                      .bowlPopSeconds = 1.0,
                                      .ovenDoorSeconds = 1.5,
                                      .countdownFrom = 10,
                                      .countdownStepSeconds = 1.0,
                                      .mixSeconds = 5.0,
                                      .pourStartSeconds = 1.5,
                                      .pourSeconds = 1.2,
                                      .trayMoveOnSeconds = 2.1,
                                      .finalHandSeconds = 0.5,
                                      .finalPopupSeconds = 2.0,
                                      .finalConfettiSeconds = 3.0,
                                      .ovenTweenSeconds = 1.0,
                                      .screenshotSize = {500, 500},
                                      .cookieSpacing = -250};

    struct Ingredient {
        const char* name;
        const char* emoji;
    };
    static constexpr Ingredient kFlour{"Flour", "\xF0\x9F\x8C\xBE"};
    static constexpr Ingredient kEggs{"Eggs", "\xF0\x9F\xA5\x9A"};
    static constexpr Ingredient kMilk{"Milk", "\xF0\x9F\xA5\x9B"};
    static constexpr Ingredient kButter{"Butter", "\xF0\x9F\xA7\x88"};
    static constexpr Ingredient kSalt{"Salt", "\xF0\x9F\xA7\x82"};
    static constexpr Ingredient kSugar{"Sugar", "\xF0\x9F\x8D\xAF"};

    struct Option {
        // The sub-item's name: creams are tinted and ribbons and stickers sized by it.
        const char* name;
        const char* emoji;
        // The picture's name; the cupcake's and cookies' pictures play their animation by it.
        const char* sprite;
    };
    struct Category {
        const char* name;
        std::array<Option, 3> options;
        // The spot on the bake, from its centre, in bake sizes.
        engine::Vector2 spot;
        float spotSize;
    };

    static constexpr const char* kCream = "\xF0\x9F\x8D\xA6";
    static constexpr Category kCakeDecorations[] = {
        {"Cream",
         {{{"Chocolate Cream", kCream, "Chocolate Cream"},
           {"Black Current Cream", kCream, "Black Current Cream"},
           {"Vanilla Cream", kCream, "Vanilla Cream"}}},
         {0, 0.34f},
         0.36f},
        {"Toppings",
         {{{"", "\xF0\x9F\x8D\x93", "Strawberries"},
           {"", "\xF0\x9F\x8D\xAB", "Choco Chips"},
           {"", "\xF0\x9F\x8D\x92", "Tutti fruity"}}},
         {-0.28f, 0.05f},
         0.26f},
        {"Bows & Stickers",
         {{{"Cake Ribbon", "\xF0\x9F\x8E\x80", "ribbon 1"},
           {"Cake Sticker", "\xE2\xAD\x90", "stickers-1"},
           {"Cake Sticker", "\xF0\x9F\x92\x96", "stickers-3"}}},
         {0.28f, -0.12f},
         0.3f},
    };
    static constexpr Category kCupcakeDecorations[] = {
        {"Cream",
         {{{"Chocolate Cream", kCream, "Chocolate Cream"},
           {"Black Current Cream", kCream, "Black Current Cream"},
           {"Vanilla Cream", kCream, "Vanilla Cream"}}},
         {0, 0.3f},
         0.36f},
        {"Toppings",
         {{{"", "\xF0\x9F\x8D\xAB", "Choco Chips Cupcake"},
           {"", "\xF0\x9F\x8C\x88", "Rainbow Sprinkles Cupcake"},
           {"", "\xF0\x9F\x8D\x92", "Tutti fruity Cupcake"}}},
         {0.02f, 0.42f},
         0.24f},
        {"Bows & Stickers",
         {{{"Cupcake Ribbon", "\xF0\x9F\x8E\x80", "ribbon 1"},
           {"Cupcake Sticker", "\xE2\xAD\x90", "stickers-1"},
           {"Cupcake Sticker", "\xF0\x9F\x92\x96", "stickers-4"}}},
         {0.26f, -0.18f},
         0.26f},
    };
    static constexpr Category kCookieDecorations[] = {
        {"Cream",
         {{{"Chocolate Cream", kCream, "Chocolate Cream"},
           {"Black Current Cream", kCream, "Black Current Cream"},
           {"Vanilla Cream", kCream, "Vanilla Cream"}}},
         {-0.18f, 0.18f},
         0.3f},
        {"Toppings",
         {{{"", "\xF0\x9F\x8D\xAB", "Choco Chips Cookie"},
           {"", "\xF0\x9F\x8C\x88", "Rainbow Sprinkles Cookie"},
           {"", "\xF0\x9F\x8D\x92", "Tutti fruity Cookie"}}},
         {0.2f, -0.1f},
         0.26f},
    };

    struct Bake {
        const char* name;
        const char* emoji;
        // The tray step's object name picks its pours: the cupcake's four, the cookies' two, the cake's one.
        const char* trayName;
        std::array<Ingredient, 4> ingredients;
        engine::Color batter;
        std::span<const Category> decorations;
        // The finished bake beside the result popup.
        engine::Vector3 resultPosition;
        float resultScale;
    };
    static constexpr std::array<Bake, 3> kBakes{{
        {"Cake",
         "\xF0\x9F\x8E\x82",
         "CakeTray",
         {{kFlour, kEggs, kMilk, kButter}},
         {0.96f, 0.84f, 0.56f, 1},
         kCakeDecorations,
         {-10, -40, 0},
         1.0f},
        {"Cupcake",
         "\xF0\x9F\xA7\x81",
         "CupCakeTray",
         {{kFlour, kEggs, kSugar, kMilk}},
         {0.92f, 0.70f, 0.50f, 1},
         kCupcakeDecorations,
         {-17.1f, -22, 0},
         1.7f},
        {"Cookies",
         "\xF0\x9F\x8D\xAA",
         "CookieTray",
         {{kFlour, kButter, kSugar, kSalt}},
         {0.86f, 0.62f, 0.36f, 1},
         kCookieDecorations,
         {34, 37, 0},
         1.7f},
    }};
    // The tray's pours, by its object name.
    static constexpr int PoursOf(std::string_view trayName) {
        return trayName == "CupCakeTray" ? 4 : trayName == "CookieTray" ? 2 : 1;
    }

    // Where things stand, from the canvas centre, in canvas units (100 a world unit).
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 shelf;
        float shelfStep;
        bool shelfColumn;
        engine::Vector2 bowl;
        float bowlSize;
        float ingredientSize;
        // The oven waits off screen; the filled tray and the oven glide to their places for the baking.
        engine::Vector2 ovenHome;
        engine::Vector2 oven;
        engine::Vector2 trayAtOven;
        float ovenSize;
        engine::Vector2 tray;
        engine::Vector2 bake;
        float bakeSize;
        engine::Vector2 categoryRow;
        float categoryButton;
        engine::Vector2 subMenuRow;
        float subMenuButton;
        bool subMenuColumn;
        float pickerButton;
        bool pickerColumn;
    };
    static constexpr Layout kLandscape{.reference = {1280, 720},
                                       .shelf = {-470, 210},
                                       .shelfStep = 150,
                                       .shelfColumn = true,
                                       .bowl = {-120, 30},
                                       .bowlSize = 280,
                                       .ingredientSize = 130,
                                       .ovenHome = {820, 20},
                                       .oven = {300, 20},
                                       .trayAtOven = {-300, -80},
                                       .ovenSize = 300,
                                       .tray = {230, -170},
                                       .bake = {60, 40},
                                       .bakeSize = 380,
                                       .categoryRow = {60, -282},
                                       .categoryButton = 112,
                                       .subMenuRow = {-520, -10},
                                       .subMenuButton = 120,
                                       .subMenuColumn = true,
                                       .pickerButton = 300,
                                       .pickerColumn = false};
    static constexpr Layout kPortrait{.reference = {720, 1280},
                                      .shelf = {-240, -430},
                                      .shelfStep = 160,
                                      .shelfColumn = false,
                                      .bowl = {0, 150},
                                      .bowlSize = 320,
                                      .ingredientSize = 140,
                                      .ovenHome = {0, 900},
                                      .oven = {0, 220},
                                      .trayAtOven = {0, -280},
                                      .ovenSize = 280,
                                      .tray = {0, -200},
                                      .bake = {0, 160},
                                      .bakeSize = 440,
                                      .categoryRow = {0, -330},
                                      .categoryButton = 118,
                                      .subMenuRow = {0, -500},
                                      .subMenuButton = 132,
                                      .subMenuColumn = false,
                                      .pickerButton = 280,
                                      .pickerColumn = true};
};
