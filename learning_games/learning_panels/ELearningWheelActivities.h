/*
 * Numbers the panel categories and turns each into its name by using the value as an array index.
 */
#pragma once

#include <array>
#include <string_view>

// A learning panel's category; the switcher shows the names and the learning wheel compares them.
enum class ELearningWheelActivities {
    // The values must run from 0 without gaps, in the order of the names below.
    Alphabets = 0,
    DomesticAnimals = 1,
    Vegetables = 2,
    WildAnimals = 3,
    Numbers = 4,
    Color = 5,
    SeaAnimals = 6,
    Fruits = 7,
    Shapes = 8,
    Food = 9,
    Vehicle = 10,
    Piano = 11,
    Sounds = 12,
    Birds = 13,
    Vehicles = 14,
    Profession = 15,
    HouseHold = 16,
};

// Must grow with the enum; with too few names the last ones would be empty.
inline constexpr int kLearningWheelActivityCount = 17;

constexpr std::string_view LearningWheelActivityName(ELearningWheelActivities value) {
    constexpr std::array<std::string_view, kLearningWheelActivityCount> names{
        "Alphabets",  "DomesticAnimals", "Vegetables", "WildAnimals", "Numbers",  "Color",
        "SeaAnimals", "Fruits",          "Shapes",     "Food",        "Vehicle",  "Piano",
        "Sounds",     "Birds",           "Vehicles",   "Profession",  "HouseHold"};
    // A cast from an int can hold any number, so 17 or -1 gives an empty name.
    const int index = static_cast<int>(value);
    return index >= 0 && index < kLearningWheelActivityCount ? names[static_cast<std::size_t>(index)]
                                                             : std::string_view{};
}
