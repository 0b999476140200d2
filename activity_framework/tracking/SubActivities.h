#pragma once

// The games that have their own music record; NONE stands for the main menu.
enum class SubActivities {
    NONE = 0,
    FLOWER_SHOP = 1,
    FARM_ANIMALS = 2,
    KIDS_ROOM_ARRANGEMENT = 3,
    BIRTHDAY_PARTY_ARRANGEMENT = 4,
    KIDS_BAKERY = 5,
    JUICER = 6,
    PIZZA_BURGER_PASTA = 7,
    ICECREAM_MAKER = 8,
    VEHICLE_ASSEMBLY = 9,
    VEHICLE_WASH = 10,
    KIDS_DRESSING = 11,
    PET_SALON = 12,
    KIDS_SALON = 13,
    KIDS_MUSIC_INSTRUMENT = 14,
    BABY_PHONE = 15,
};
