#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The juicer's four juices and their ingredients, the garnishes of the decoration, and the tuning values.
struct JuicerTable {
    struct Profile {
        // An ingredient lands when it is closer than this to the blender in x and in y, in world units.
        float ingredientDistance;
        // A garnish lands when it is closer than this to its target, in world units.
        float garnishDistance;
        // The lid closes this long after the last ingredient.
        double lidSeconds;
        // The blender runs this long before it may be stopped.
        double blendSeconds;
        // The full jar shows this long before the clap and the confetti.
        double jarSeconds;
        // The "decorate" popup opens this long after the confetti.
        double popupSeconds;
        // The confetti shows this long.
        double confettiSeconds;
        // The hand goes this long after the last ingredient.
        double pointerOffSeconds;
        // The button's pulse: its scale and the length of one way.
        float pulseScale;
        double pulseSeconds;
        // An ingredient's celebration: scale, sorting order and life.
        float ingredientEffectScale;
        int ingredientEffectOrder;
        double ingredientEffectSeconds;
        // A garnish's celebration: the decoration's and the fruit's scale, and the life of both.
        float decorEffectScale;
        float fruitEffectScale;
        double garnishEffectSeconds;
        // The result's copy of the glass is this much larger.
        float resultScale;
        // The overlay canvas's sorting order under the result popup and after it.
        int overlayOrderUnderPopup;
        int overlayOrder;
    };
    static constexpr Profile kProfile{2.0f, 2.8f, 2.5, 5.0,  3.0,  2.0, 3.0,  0.5, 1.24f, 1.0,
                                      5.0f, 50,   1.0, 1.5f, 2.5f, 2.5, 1.3f, -5,  99};

    static constexpr const char* kIceCubes = "IceCubes";
    static constexpr const char* kFruits = "Fruits";
    static constexpr const char* kJuiceDecor = "JuiceDecor";

    // The kind of state an ingredient's step is.
    enum class Kind { Fruit, Ice, Milk, Sugar };

    struct Ingredient {
        const char* name;
        const char* emoji;
        Kind kind;
    };
    struct Juice {
        const char* name;
        const char* fruitEmoji;  // the picker's picture
        engine::Color colour;    // the juice in the jar and the glass
        std::array<Ingredient, 4> ingredients;
        int count;  // the ingredients used, from the front
    };

    // clang-format off
    static constexpr std::array<Juice, 4> kJuices{{
        {"OrangeJuice", "\xF0\x9F\x8D\x8A", {1.0f, 0.62f, 0.12f, 1},
         {{{"Orange", "\xF0\x9F\x8D\x8A", Kind::Fruit}, {kIceCubes, "\xF0\x9F\xA7\x8A", Kind::Ice},
           {"Sugar", "\xF0\x9F\x8D\xAC", Kind::Sugar}, {"", "", Kind::Fruit}}}, 3},
        {"StrawberryShake", "\xF0\x9F\x8D\x93", {0.96f, 0.42f, 0.55f, 1},
         {{{"Strawberry", "\xF0\x9F\x8D\x93", Kind::Fruit}, {"Milk", "\xF0\x9F\xA5\x9B", Kind::Milk},
           {"Sugar", "\xF0\x9F\x8D\xAC", Kind::Sugar}, {kIceCubes, "\xF0\x9F\xA7\x8A", Kind::Ice}}}, 4},
        {"BananaSmoothie", "\xF0\x9F\x8D\x8C", {1.0f, 0.90f, 0.45f, 1},
         {{{"Banana", "\xF0\x9F\x8D\x8C", Kind::Fruit}, {"Milk", "\xF0\x9F\xA5\x9B", Kind::Milk},
           {"Sugar", "\xF0\x9F\x8D\xAC", Kind::Sugar}, {"", "", Kind::Fruit}}}, 3},
        {"WatermelonJuice", "\xF0\x9F\x8D\x89", {0.93f, 0.28f, 0.30f, 1},
         {{{"Watermelon", "\xF0\x9F\x8D\x89", Kind::Fruit}, {"Apple", "\xF0\x9F\x8D\x8E", Kind::Fruit},
           {kIceCubes, "\xF0\x9F\xA7\x8A", Kind::Ice}, {"Sugar", "\xF0\x9F\x8D\xAC", Kind::Sugar}}}, 4},
    }};
    // clang-format on

    // A garnish: its item name (the category's name and a number), its picture, and its animation.
    struct Garnish {
        const char* name;
        const char* category;
        const char* emoji;
        const char* animation;  // the changefruit clip
        const char* logLine;
    };
    // clang-format off
    static constexpr std::array<Garnish, 8> kGarnishes{{
        {"Fruits1", kFruits, "\xF0\x9F\xA5\x9D", "KiwiAnimation", "Kiwi animation played"},
        {"Fruits2", kFruits, "\xF0\x9F\x8D\x8B", "LemonAnimation", "Lemon animation played"},
        {"Fruits3", kFruits, "\xF0\x9F\x8D\x8A", "OrangeAnimation", "Orange animation played"},
        {"Fruits4", kFruits, "\xF0\x9F\x8D\x93", "StrawberryAnimation", "Strawberry animation played"},
        {"JuiceDecor1", kJuiceDecor, "\xF0\x9F\x8C\xB8", "PinkAnimation", "PinkUmbrella animation played"},
        {"JuiceDecor2", kJuiceDecor, "\xF0\x9F\x8D\x80", "GreenAnimation", "GreenUmbrella animation played"},
        {"JuiceDecor3", kJuiceDecor, "\xF0\x9F\x8C\xBC", "YellowAnimation", "YellowUmbrella animation played"},
        {"JuiceDecor4", kJuiceDecor, "\xF0\x9F\x8D\x92", "RedAnimation", "RedUmbrella animation played"},
    }};
    // clang-format on

    static constexpr const Garnish* FindGarnish(std::string_view name) {
        for (const Garnish& garnish : kGarnishes) {
            if (name == garnish.name) return &garnish;
        }
        return nullptr;
    }

    // Where things go, in canvas units of the reference layout.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 blender;      // the blender's centre
        engine::Vector2 shelf;        // the first ingredient
        engine::Vector2 shelfStep;    // from one ingredient to the next
        engine::Vector2 startButton;  // under the blender
        engine::Vector2 glass;        // the decorated glass
        engine::Vector2 tray;         // the first garnish tile
        engine::Vector2 trayStep;     // along a category's row
        engine::Vector2 trayRowStep;  // from the fruit row to the decoration row
        engine::Vector2 pickerStep;   // between the picker's cards
        engine::Vector2 resultGlass;  // the result's copy
        engine::Vector2 pouredGlass;  // the glass the blending ends in
        float pickerCard;
        int shelfColumns;  // the ingredients' grid
    };
    // clang-format off
    static constexpr Layout kLandscape{{1280, 720}, {160, -60}, {-420, 60}, {160, -160}, {390, -200}, {200, -20},
                                       {-470, 150}, {140, 0}, {0, -170}, {290, 0}, {-420, 40}, {460, -60}, 240, 2};
    static constexpr Layout kPortrait{{720, 1280}, {0, 80}, {-240, -330}, {160, 0}, {230, -60}, {0, 200},
                                      {-210, -100}, {140, 0}, {0, -150}, {0, 290}, {0, 350}, {200, 100}, 240, 4};
    // clang-format on
};
