/*
 * Defines the hub's category values and pairs each one with its text in an EnumInfo
 * specialisation, for lookups between value and name. The two lists are kept in step by hand, so a
 * new category needs a line in both.
 */
#pragma once

#include "foundation/extensions/EnumInfo.h"

namespace Merrowin::Constants {

// The hub's categories; the hub's layout record names them by these value names.
enum class Activities {
    // The numbers are written out, so reordering the lines changes no value.
    NONE = 0,
    ARRANGEMENT = 1,
    FOOD = 2,
    VEHICLES = 3,
    VEHICLES_WASH = 4,
    BAKERY = 5,
    JUICE = 6,
    PIZZA = 7,
    ICECREAM = 8,
    KID_DRESSING = 9,
    KID_SALON = 10,
    PETS_SALON = 11,
    BIRTHDAY_PARTY = 12,
    FARM_ANIMALS = 13,
    KIDS_ROOM = 14,
    FLOWERS_SHOP = 15,
    KIDS_MUSIC = 16,
    BABY_PHONES = 17,
    FASHION = 18,
    ACTIVITIES = 19,
};

}  // namespace Merrowin::Constants

// Stands outside Merrowin::Constants because a specialisation has to be declared in a namespace
// that encloses its primary template.
template <>
struct EnumInfo<Merrowin::Constants::Activities> {
    using A = Merrowin::Constants::Activities;
    static constexpr std::string_view kTypeName = "Activities";
    static constexpr EnumEntry<A> kEntries[] = {
        {A::NONE, "NONE"},
        {A::ARRANGEMENT, "ARRANGEMENT"},
        {A::FOOD, "FOOD"},
        {A::VEHICLES, "VEHICLES"},
        {A::VEHICLES_WASH, "VEHICLES_WASH"},
        {A::BAKERY, "BAKERY"},
        {A::JUICE, "JUICE"},
        {A::PIZZA, "PIZZA"},
        {A::ICECREAM, "ICECREAM"},
        {A::KID_DRESSING, "KID_DRESSING"},
        {A::KID_SALON, "KID_SALON"},
        {A::PETS_SALON, "PETS_SALON"},
        {A::BIRTHDAY_PARTY, "BIRTHDAY_PARTY"},
        {A::FARM_ANIMALS, "FARM_ANIMALS"},
        {A::KIDS_ROOM, "KIDS_ROOM"},
        {A::FLOWERS_SHOP, "FLOWERS_SHOP"},
        {A::KIDS_MUSIC, "KIDS_MUSIC"},
        {A::BABY_PHONES, "BABY_PHONES"},
        {A::FASHION, "FASHION"},
        {A::ACTIVITIES, "ACTIVITIES"},
    };
};
