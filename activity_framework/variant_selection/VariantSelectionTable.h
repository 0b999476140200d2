#pragma once

#include <array>
#include <span>
#include <string_view>

// The variant pickers of the arrangement, cooking, salon, dress-up and vehicle games: one row per game, read
// by VariantSelectionPhase. A tap pulses the button to `pulseScale` over `pulseSeconds` and back, so the
// game's next phase starts 2 x pulseSeconds (+ completeDelay) after the tap.
struct VariantSelectionRow {
    // What the picker does on top of showing itself when it starts.
    enum class StartExtra {
        None,
        // The bakery's overlay shows neither its tutorial nor its Done button on the picker.
        HideTutorialAndDone,
        // The kids music picker hides the hand and the tutorial button.
        HidePointerAndTutorial,
    };

    const char* scene;
    const char* className;
    // The rewarded-ad map's category of the game's badges; nullptr: no badges and never an ad.
    const char* gateCategory;
    const char* analyticsKey;
    // The analytics value of each variant, by index; an index past the list logs nothing.
    std::span<const char* const> values;
    float pulseScale;
    double pulseSeconds;
    double completeDelay;
    bool stopsNarration;
    StartExtra startExtra;
};

class VariantSelectionTable {
public:
    using Row = VariantSelectionRow;
    using Extra = Row::StartExtra;

    static constexpr const char* kKidsRoom[] = {"architect_living_room", "architect_dining_room", "architect_bed_room"};
    static constexpr const char* kKidsMusic[] = {"music_maestro_piano", "music_maestro_drums", "music_maestro_guitar",
                                                 "music_maestro_xylophone"};
    static constexpr const char* kJuicer[] = {"juicy_blast_juice_0", "juicy_blast_juice_1", "juicy_blast_juice_2",
                                              "juicy_blast_juice_3"};
    static constexpr const char* kFlower[] = {"cute_florist_1", "cute_florist_2", "cute_florist_3"};
    static constexpr const char* kBakery[] = {"pastry_chef_cake", "pastry_chef_cupcake", "pastry_chef_cookies"};
    static constexpr const char* kIcecream[] = {"ice_delight_chocolate_cone", "ice_delight_orange_candy",
                                                "ice_delight_strawberry_cup"};
    static constexpr const char* kBirthday[] = {"party_planner_one", "party_planner_two", "party_planner_three"};
    static constexpr const char* kFarm[] = {"farmer_one", "farmer_two", "farmer_three"};
    static constexpr const char* kCook[] = {"wonder_chef_pizza", "wonder_chef_burger", "wonder_chef_pasta"};
    static constexpr const char* kDressUp[] = {"fashion_kid_boy", "fashion_kid_girl"};
    static constexpr const char* kKidsSalon[] = {"stylist_character_one", "stylist_character_two",
                                                 "stylist_character_three", "stylist_character_four"};
    static constexpr const char* kPetSalon[] = {"pet_saloon_pet_1", "pet_saloon_pet_2", "pet_saloon_pet_3",
                                                "pet_saloon_pet_4", "pet_saloon_pet_5", "pet_saloon_pet_6",
                                                "pet_saloon_pet_7"};
    static constexpr const char* kVehicleAssembly[] = {"junior_mechanic_vehicle_one", "junior_mechanic_vehicle_two",
                                                       "junior_mechanic_vehicle_three", "junior_mechanic_vehicle_four"};
    static constexpr const char* kVehicleWash[] = {"car_spa_vehicle_0", "car_spa_vehicle_1", "car_spa_vehicle_2",
                                                   "car_spa_vehicle_3"};

    // clang-format off
    static constexpr std::array<Row, 14> kRows{{
        {"KidsRoomArrangement", "KidsRoomSelectionPhase", "Architect", "architect", kKidsRoom, 1.2f, 0.4, 0, true, Extra::None},
        {"KidsMusicMain", "KidsMusicSelectionPhase", nullptr, "music_maestro", kKidsMusic, 1.1f, 0.4, 0, false, Extra::HidePointerAndTutorial},
        {"JuicerMain", "JuicerSelectionPhase", "JuicyBlast", "juicy_blast", kJuicer, 1.1f, 0.8, 0, true, Extra::None},
        {"FlowerShopNew", "FlowerSelectionPhase", "CuteFlorist", "cute_florist", kFlower, 1.2f, 0.4, 0, false, Extra::None},
        {"BakeryMain", "SelectionPhase", "PastryChef", "pastry_chef", kBakery, 1.2f, 0.6, 0.35, false, Extra::HideTutorialAndDone},
        {"IcecreamMaker", "IcecreamSelectionPhase", "IceDelight", "ice_delight", kIcecream, 1.2f, 0.4, 0, false, Extra::None},
        {"BirthdayPartyArrangement", "BirthdayPartySelectionPhase", "PartyPlanner", "party_planner", kBirthday, 1.2f, 0.4, 0, false, Extra::None},
        {"FarmAnimals", "FarmAnimalsSelectionPhase", "Farmer", "farmer", kFarm, 1.2f, 0.4, 0, false, Extra::None},
        {"PBPMain", "PBPSelectionPhase", "WonderChef", "wonder_chef", kCook, 1.2f, 0.6, 0, false, Extra::None},
        {"KidsDressingMain", "KDSelectionPhase", "FashionKid", "fashion_kid", kDressUp, 1.2f, 0.4, 0, false, Extra::None},
        {"KidsSaloon", "KidsSaloonSelectionPhase", "Stylist", "stylist", kKidsSalon, 1.2f, 0.4, 0, false, Extra::None},
        {"PetSaloonMain", "PetSaloonSelectionPhase", "PetSaloon", "pet_saloon", kPetSalon, 1.2f, 0.4, 0, false, Extra::None},
        {"VehicleAssemblyNew", "VehicleAssemblySelectionPhase", "JuniorMechanic", "junior_mechanic", kVehicleAssembly, 1.2f, 0.4, 0, false, Extra::None},
        {"VehicleWash", "VehicleWashSelectionPhase", "CarSpa", "car_spa", kVehicleWash, 1.2f, 0.4, 0, false, Extra::None},
    }};
    // clang-format on

    // The row of a game's scene; nullptr for a scene without a picker.
    static constexpr const Row* Find(std::string_view scene) {
        for (const Row& row : kRows) {
            if (scene == row.scene) return &row;
        }
        return nullptr;
    }
};
