/*
 * Holds the hub's content as compile-time tables: one row per category tile and one per game
 * button. A button belongs to the category whose value stands in its `page`, and the hub's builder
 * makes one card from each row it is given. Since the tables are static, pointers to their rows
 * stay valid for the whole run.
 */
#pragma once

#include <span>

#include "activity_framework/tracking/SubActivities.h"
#include "engine/math/Color.h"
#include "main_menu/category_hub/Activities.h"

// The hub's fixed tables: its category tiles and the game buttons of each category page, in the index
// order of the page's buttons and loaders.
struct CategoryHubData {
    using A = Merrowin::Constants::Activities;

    struct Button {
        A page;
        // Counts from 0 within one page without gaps; FOOD runs from 0 to 3. The builder uses it
        // as the grid slot and as the tap handler's argument.
        int index;
        const char* analytics;
        // Becomes the name of the card's game object; `caption` is the text shown on the card.
        const char* name;
        SubActivities subActivity;
        // The value's name, as the layout record names the button.
        const char* subActivityName;
        const char* scene;
        const char* emoji;
        const char* caption;
    };

    // Within a page the rows stand in rising index order. The builder appends loaders in the order
    // it receives the rows, so a row out of order could put a loader at the wrong index.
    static constexpr Button kButtons[] = {
        {A::ACTIVITIES, 0, "music_maestro", "KidsMusicInstrument", SubActivities::KIDS_MUSIC_INSTRUMENT,
         "KIDS_MUSIC_INSTRUMENT", "KidsMusicMain", "\xF0\x9F\xA5\x81", "Music"},
        {A::ACTIVITIES, 1, "magic_phone", "BabyPhone", SubActivities::BABY_PHONE, "BABY_PHONE", "BabyPhoneMain",
         "\xF0\x9F\x93\xB1", "Phone"},
        {A::ARRANGEMENT, 0, "party_planner", "BirthdayParty", SubActivities::BIRTHDAY_PARTY_ARRANGEMENT,
         "BIRTHDAY_PARTY_ARRANGEMENT", "BirthdayPartyArrangement", "\xF0\x9F\x8E\x89", "Party"},
        {A::ARRANGEMENT, 1, "architect", "KidsRoom", SubActivities::KIDS_ROOM_ARRANGEMENT, "KIDS_ROOM_ARRANGEMENT",
         "KidsRoomArrangement", "\xF0\x9F\x9B\x8F\xEF\xB8\x8F", "My Room"},
        {A::ARRANGEMENT, 2, "farmer", "FarmAnimals", SubActivities::FARM_ANIMALS, "FARM_ANIMALS", "FarmAnimals",
         "\xF0\x9F\x90\x84", "Farm"},
        {A::ARRANGEMENT, 3, "cute_florist", "FlowerArrangement", SubActivities::FLOWER_SHOP, "FLOWER_SHOP",
         "FlowerShopNew", "\xF0\x9F\x92\x90", "Flowers"},
        {A::FASHION, 0, "fashion_kid", "Dressing", SubActivities::KIDS_DRESSING, "KIDS_DRESSING", "KidsDressingMain",
         "\xF0\x9F\x91\x97", "Dress Up"},
        {A::FASHION, 1, "stylist", "Kidsaloon", SubActivities::KIDS_SALON, "KIDS_SALON", "KidsSaloon",
         "\xF0\x9F\x92\x87", "Hair"},
        {A::FASHION, 2, "pet_saloon", "petsaloon", SubActivities::PET_SALON, "PET_SALON", "PetSaloonMain",
         "\xF0\x9F\x90\xA9", "Pets"},
        {A::FOOD, 0, "pastry_chef", "Bakery", SubActivities::KIDS_BAKERY, "KIDS_BAKERY", "BakeryMain",
         "\xF0\x9F\xA7\x81", "Bakery"},
        {A::FOOD, 1, "juicy_blast", "Juice", SubActivities::JUICER, "JUICER", "JuicerMain", "\xF0\x9F\xA7\x83",
         "Juice"},
        {A::FOOD, 2, "wonder_chef", "pizza", SubActivities::PIZZA_BURGER_PASTA, "PIZZA_BURGER_PASTA", "PBPMain",
         "\xF0\x9F\x8D\x95", "Pizza"},
        {A::FOOD, 3, "ice_delight", "icecream", SubActivities::ICECREAM_MAKER, "ICECREAM_MAKER", "IcecreamMaker",
         "\xF0\x9F\x8D\xA6", "Ice Cream"},
        {A::VEHICLES, 0, "junior_mechanic", "VehicleAssembly", SubActivities::VEHICLE_ASSEMBLY, "VEHICLE_ASSEMBLY",
         "VehicleAssemblyNew", "\xF0\x9F\x94\xA7", "Build"},
        {A::VEHICLES, 1, "car_spa", "VehicleWash", SubActivities::VEHICLE_WASH, "VEHICLE_WASH", "VehicleWash",
         "\xF0\x9F\x9A\xBF", "Car Wash"},
    };

    // The main page's tiles, one per category page, in their scene order.
    struct Category {
        A category;
        // Names the tile, and with "Page" added its page holder: "FoodTile" gives "FoodTilePage".
        const char* objectName;
        const char* caption;
        const char* emoji;
        // Used for the tile and again for the cards on that category's page.
        engine::Color colour;
    };
    // The position in this table is the slot in the row, so FOOD is leftmost at slot 0 and
    // ACTIVITIES is at slot 4. A new category also needs a case in the builder's AddCategoryPage,
    // which otherwise gives it the vehicles page.
    static constexpr Category kCategories[] = {
        {A::FOOD, "FoodTile", "Kitchen", "\xF0\x9F\x8D\xB3", {0.99f, 0.72f, 0.40f, 1}},
        {A::ARRANGEMENT, "ArrangementTile", "Tidy Up", "\xF0\x9F\x8F\xA0", {0.60f, 0.86f, 0.52f, 1}},
        {A::FASHION, "FashionTile", "Style", "\xF0\x9F\x91\x92", {0.97f, 0.64f, 0.84f, 1}},
        {A::VEHICLES, "VehiclesTile", "Cars", "\xF0\x9F\x9A\x97", {0.55f, 0.72f, 0.98f, 1}},
        {A::ACTIVITIES, "ActivitiesTile", "Play", "\xF0\x9F\x8E\xB6", {0.76f, 0.62f, 0.96f, 1}},
    };

    // A float, so dividing a whole number of stars by it keeps the fraction: 10 / 25.0f is 0.4,
    // where two ints would give 0.
    static constexpr float kStarsPerLevel = 25.0f;
};
