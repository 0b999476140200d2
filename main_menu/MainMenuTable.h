#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The main menu's look: the cabin pictures, the editions' colours and the wheels' measures, in canvas
// units of the 1280x720 reference.
namespace MainMenuTable {

struct CabinPicture {
    const char* key;  // as in FerrisWheelController::Menuitems
    const char* emoji;
    const char* caption;  // what a child reads under the cabin
};

// One picture and caption per key; each sprite is named like its key.
constexpr CabinPicture kPictures[] = {
    {"Activity", "\xF0\x9F\x8E\xA8", "Games"},                  // palette
    {"Learning", "\xF0\x9F\x94\xA4", "Learning"},               // ABC
    {"Rhymes", "\xF0\x9F\x8E\xA4", "Rhymes"},                   // microphone
    {"Shows", "\xF0\x9F\x93\xBA", "Shows"},                     // television
    {"Story", "\xF0\x9F\x93\x96", "Stories"},                   // open book
    {"Speech", "\xF0\x9F\x97\xA3\xEF\xB8\x8F", "Talk"},         // speaking head
    {"BabyPhoneMain", "\xF0\x9F\x93\xB1", "Baby Phone"},        // phone
    {"FlowerShopNew", "\xF0\x9F\x92\x90", "Flower Shop"},       // bouquet
    {"FarmAnimals", "\xF0\x9F\x90\x84", "Farm"},                // cow
    {"KidsRoomArrangement", "\xF0\x9F\xA7\xB8", "My Room"},     // teddy bear
    {"BirthdayPartyArrangement", "\xF0\x9F\x8E\x88", "Party"},  // balloon
    {"KidsDressingMain", "\xF0\x9F\x91\x97", "Dress Up"},       // dress
    {"KidsSaloon", "\xF0\x9F\x92\x87", "Hair Salon"},           // haircut
    {"IcecreamMaker", "\xF0\x9F\x8D\xA6", "Ice Cream"},         // soft ice cream
    {"PBPMain", "\xF0\x9F\x8D\x95", "Pizza"},                   // pizza
    {"BakeryMain", "\xF0\x9F\x8E\x82", "Bakery"},               // cake
    {"JuicerMain", "\xF0\x9F\xA7\x83", "Juices"},               // juice box
    {"VehicleWash", "\xF0\x9F\xA7\xBD", "Car Wash"},            // sponge
    {"VehicleAssemblyNew", "\xF0\x9F\x9A\x97", "Build a Car"},  // car
    {"PetSaloonMain", "\xF0\x9F\x90\xA9", "Pet Salon"},         // poodle
};

// Which table entries ride on which wheel, five to a wheel; the three categories the remote settings may
// switch off ride on different wheels, so hiding them thins no wheel by more than one.
constexpr int kSeatsPerWheel = 5;
constexpr int kWheels = 4;
constexpr int kSeating[kWheels][kSeatsPerWheel] = {
    {0, 1, 2, 5, 6},
    {3, 7, 8, 9, 10},
    {4, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
};

struct EditionLook {
    engine::Color cabins[5];  // in turn round each wheel
    engine::Color rim;
    engine::Color roof;
    engine::Color hills[2];  // far, near
    engine::Color ground;
};

constexpr EditionLook kMerrowin{
    {{0.96f, 0.45f, 0.42f, 1},
     {0.99f, 0.74f, 0.28f, 1},
     {0.38f, 0.78f, 0.60f, 1},
     {0.38f, 0.64f, 0.95f, 1},
     {0.72f, 0.52f, 0.92f, 1}},
    {0.86f, 0.25f, 0.32f, 1},
    {0.98f, 0.98f, 1.00f, 1},
    {{0.56f, 0.80f, 0.50f, 1}, {0.42f, 0.70f, 0.38f, 1}},
    {0.36f, 0.62f, 0.32f, 1},
};

constexpr EditionLook kMossyPip{
    {{0.46f, 0.72f, 0.36f, 1},
     {0.25f, 0.64f, 0.66f, 1},
     {0.93f, 0.62f, 0.35f, 1},
     {0.60f, 0.55f, 0.82f, 1},
     {0.87f, 0.47f, 0.55f, 1}},
    {0.30f, 0.46f, 0.26f, 1},
    {0.99f, 0.90f, 0.62f, 1},
    {{0.62f, 0.76f, 0.86f, 1}, {0.45f, 0.62f, 0.48f, 1}},
    {0.93f, 0.96f, 1.00f, 1},
};

// A wheel's page in the scroller, its rim and its cabins.
constexpr float kPageWidth = 640.0f;
constexpr float kWheelRadius = 205.0f;
constexpr float kCabinHang = 30.0f;
constexpr engine::Vector2 kCabinSize{150.0f, 150.0f};
constexpr int kPictureSize = 92;
constexpr float kWheelLift = 30.0f;  // the wheels' centres above the screen's middle
// How far left of the hub's button the sky's toy rests on a narrow page (its flight goes up and right from there).
constexpr float kNarrowSkyShift = -170.0f;

}  // namespace MainMenuTable
