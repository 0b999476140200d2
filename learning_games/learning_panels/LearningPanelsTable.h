/*
 * Constant data from which the learning panels are built; there is no code here. kPanels is the
 * entry point: each row joins a category with its look and a view of one of the item arrays
 * declared above it. An item's kind decides how the builder reads the rest of the row: art is a
 * drawing name, a printed text or a shape name, and colour counts only for swatches and shapes.
 * The name goes unchanged into the card's object name and from there into the tap event, so
 * renaming a row also changes the voice that is asked for. The Sounds row has no items, and its
 * content is described by kSoundGroups instead.
 */
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "learning_games/learning_panels/ELearningWheelActivities.h"

// The sample content of the learning panels: each panel's items as drawings, letters, numbers, colours or
// shapes of the art kit. An item's name is its voice tag: the names are spoken at build time (the content's
// voice_overs.json, one file per tag in kVoiceFolder), the instruments and the sound groups' items play
// generated clips instead.
struct LearningPanelsTable {
    // Text cards show a large label and no caption; the other three show a picture with the name
    // below. A new value needs its own case in the builder's ItemPicture, which otherwise returns
    // no sprite for it.
    enum class Kind { Picture, Text, Colour, Shape };
    // The strings are plain pointers that the item does not own; the rows here point at literals,
    // which live as long as the program.
    struct Item {
        // Also the caption of a card that is not Text, where a leading "S_" is dropped. The tap
        // event carries this name alone, so two rows with the same name, such as "Orange" in
        // kColor and in kFruits, ask for the same voice.
        const char* name;
        Kind kind;
        // The drawing's name, the text, or the shape (Circle, RoundedRectangle, Star, Ring).
        const char* art;
        // The fill of a Colour or Shape item. The builder does not read it for Picture and Text
        // rows, which carry plain white.
        engine::Color colour;
    };
    struct Panel {
        // Gives the panel object its name and, through Label, its title; Alphabets also makes the
        // builder choose AlphabetActivity over the general class.
        ELearningWheelActivities category;
        // A drawing name, fetched at 160 pixels. It need not belong to an item: HouseHold shows
        // "house", which is not among its cards.
        const char* thumbnail;
        // Written out for each row because it can't be derived by lowering the case: Color is
        // "colors" and SeaAnimals is "sea_animals".
        const char* analyticsName;
        // Cards use it moved 70% towards white, so the Alphabets tint of 0.98, 0.62, 0.35 becomes
        // about 0.99, 0.89, 0.81 on the card.
        engine::Color tint;
        // A view, not a copy: the array behind it must outlive the panel row, as the static arrays
        // here do. An empty view is valid and builds a panel without cards.
        std::span<const Item> items;
    };
    // One group of the Sounds panel: a button together with the items that belong to it.
    struct SoundGroup {
        // The group button's object name; its analytics value in lower case.
        const char* button;
        // In each row this is the button name with "S_" in front, the same prefix the group's
        // items carry.
        const char* voice;
        // Each group reuses the drawing of one of its own items, such as the rooster for Birds.
        const char* picture;
        std::span<const Item> items;
    };

    // Has no slash at the end, so a file name needs a separator when joined to it.
    static constexpr const char* kVoiceFolder = "media/audio/en/learning";

    // Cards are created in row order, so this order is the reading order of the grid. It is the
    // longest list and gets the smallest cells: 26 cards in 1000 x 600 come out as 7 columns of
    // about 127.
    static constexpr Item kAlphabets[] = {
        {"A", Kind::Text, "", {1, 1, 1, 1}}, {"B", Kind::Text, "", {1, 1, 1, 1}}, {"C", Kind::Text, "", {1, 1, 1, 1}},
        {"D", Kind::Text, "", {1, 1, 1, 1}}, {"E", Kind::Text, "", {1, 1, 1, 1}}, {"F", Kind::Text, "", {1, 1, 1, 1}},
        {"G", Kind::Text, "", {1, 1, 1, 1}}, {"H", Kind::Text, "", {1, 1, 1, 1}}, {"I", Kind::Text, "", {1, 1, 1, 1}},
        {"J", Kind::Text, "", {1, 1, 1, 1}}, {"K", Kind::Text, "", {1, 1, 1, 1}}, {"L", Kind::Text, "", {1, 1, 1, 1}},
        {"M", Kind::Text, "", {1, 1, 1, 1}}, {"N", Kind::Text, "", {1, 1, 1, 1}}, {"O", Kind::Text, "", {1, 1, 1, 1}},
        {"P", Kind::Text, "", {1, 1, 1, 1}}, {"Q", Kind::Text, "", {1, 1, 1, 1}}, {"R", Kind::Text, "", {1, 1, 1, 1}},
        {"S", Kind::Text, "", {1, 1, 1, 1}}, {"T", Kind::Text, "", {1, 1, 1, 1}}, {"U", Kind::Text, "", {1, 1, 1, 1}},
        {"V", Kind::Text, "", {1, 1, 1, 1}}, {"W", Kind::Text, "", {1, 1, 1, 1}}, {"X", Kind::Text, "", {1, 1, 1, 1}},
        {"Y", Kind::Text, "", {1, 1, 1, 1}}, {"Z", Kind::Text, "", {1, 1, 1, 1}},
    };
    // Seven of the ten drawings end in "-face" and get blinking eyelids; the chicken, goat and
    // duck have no such ending and stay still.
    static constexpr Item kDomesticAnimals[] = {
        {"Dog", Kind::Picture, "dog-face", {1, 1, 1, 1}},     {"Cat", Kind::Picture, "cat-face", {1, 1, 1, 1}},
        {"Cow", Kind::Picture, "cow-face", {1, 1, 1, 1}},     {"Pig", Kind::Picture, "pig-face", {1, 1, 1, 1}},
        {"Horse", Kind::Picture, "horse-face", {1, 1, 1, 1}}, {"Rabbit", Kind::Picture, "rabbit-face", {1, 1, 1, 1}},
        {"Chicken", Kind::Picture, "chicken", {1, 1, 1, 1}},  {"Goat", Kind::Picture, "goat", {1, 1, 1, 1}},
        {"Duck", Kind::Picture, "duck", {1, 1, 1, 1}},        {"Mouse", Kind::Picture, "mouse-face", {1, 1, 1, 1}},
    };
    // The name and the drawing are looked up separately and may differ: Corn uses "ear-of-corn"
    // and Pepper uses "bell-pepper".
    static constexpr Item kVegetables[] = {
        {"Carrot", Kind::Picture, "carrot", {1, 1, 1, 1}},      {"Broccoli", Kind::Picture, "broccoli", {1, 1, 1, 1}},
        {"Tomato", Kind::Picture, "tomato", {1, 1, 1, 1}},      {"Potato", Kind::Picture, "potato", {1, 1, 1, 1}},
        {"Corn", Kind::Picture, "ear-of-corn", {1, 1, 1, 1}},   {"Cucumber", Kind::Picture, "cucumber", {1, 1, 1, 1}},
        {"Eggplant", Kind::Picture, "eggplant", {1, 1, 1, 1}},  {"Onion", Kind::Picture, "onion", {1, 1, 1, 1}},
        {"Pepper", Kind::Picture, "bell-pepper", {1, 1, 1, 1}},
    };
    // Only the tiger and the monkey use face drawings, so they are the only two cards here that
    // blink.
    static constexpr Item kWildAnimals[] = {
        {"Lion", Kind::Picture, "lion", {1, 1, 1, 1}},         {"Tiger", Kind::Picture, "tiger-face", {1, 1, 1, 1}},
        {"Elephant", Kind::Picture, "elephant", {1, 1, 1, 1}}, {"Monkey", Kind::Picture, "monkey-face", {1, 1, 1, 1}},
        {"Bear", Kind::Picture, "bear", {1, 1, 1, 1}},         {"Giraffe", Kind::Picture, "giraffe", {1, 1, 1, 1}},
        {"Zebra", Kind::Picture, "zebra", {1, 1, 1, 1}},       {"Fox", Kind::Picture, "fox", {1, 1, 1, 1}},
        {"Kangaroo", Kind::Picture, "kangaroo", {1, 1, 1, 1}}, {"Hippo", Kind::Picture, "hippopotamus", {1, 1, 1, 1}},
    };
    // The two equal strings do different jobs: the first is the voice tag, the second is the text
    // printed on the card. A change to one does not carry over to the other.
    static constexpr Item kNumbers[] = {
        {"1", Kind::Text, "1", {1, 1, 1, 1}}, {"2", Kind::Text, "2", {1, 1, 1, 1}},
        {"3", Kind::Text, "3", {1, 1, 1, 1}}, {"4", Kind::Text, "4", {1, 1, 1, 1}},
        {"5", Kind::Text, "5", {1, 1, 1, 1}}, {"6", Kind::Text, "6", {1, 1, 1, 1}},
        {"7", Kind::Text, "7", {1, 1, 1, 1}}, {"8", Kind::Text, "8", {1, 1, 1, 1}},
        {"9", Kind::Text, "9", {1, 1, 1, 1}}, {"10", Kind::Text, "10", {1, 1, 1, 1}},
    };
    // Each row is drawn as a filled circle with a dark grey outline. White is full white and
    // depends on that outline to stand out from the pale card; Black is 0.12 per channel, a little
    // darker than the outline.
    static constexpr Item kColor[] = {
        {"Red", Kind::Colour, "", {0.90f, 0.16f, 0.18f, 1}},    {"Orange", Kind::Colour, "", {0.98f, 0.55f, 0.12f, 1}},
        {"Yellow", Kind::Colour, "", {1.00f, 0.85f, 0.16f, 1}}, {"Green", Kind::Colour, "", {0.30f, 0.72f, 0.25f, 1}},
        {"Blue", Kind::Colour, "", {0.16f, 0.50f, 0.90f, 1}},   {"Purple", Kind::Colour, "", {0.50f, 0.30f, 0.80f, 1}},
        {"Pink", Kind::Colour, "", {0.95f, 0.50f, 0.72f, 1}},   {"Brown", Kind::Colour, "", {0.55f, 0.35f, 0.18f, 1}},
        {"Black", Kind::Colour, "", {0.12f, 0.12f, 0.12f, 1}},  {"White", Kind::Colour, "", {1.00f, 1.00f, 1.00f, 1}},
    };
    // None of these drawings ends in "-face", so no card in this panel gets eyelids.
    static constexpr Item kSeaAnimals[] = {
        {"Fish", Kind::Picture, "tropical-fish", {1, 1, 1, 1}},
        {"Octopus", Kind::Picture, "octopus", {1, 1, 1, 1}},
        {"Dolphin", Kind::Picture, "dolphin", {1, 1, 1, 1}},
        {"Whale", Kind::Picture, "spouting-whale", {1, 1, 1, 1}},
        {"Crab", Kind::Picture, "crab", {1, 1, 1, 1}},
        {"Shark", Kind::Picture, "shark", {1, 1, 1, 1}},
        {"Shrimp", Kind::Picture, "shrimp", {1, 1, 1, 1}},
        {"Jellyfish", Kind::Picture, "jellyfish", {1, 1, 1, 1}},
        {"Seal", Kind::Picture, "seal", {1, 1, 1, 1}},
    };
    // Orange is shown with the "tangerine" drawing; its tag is still "Orange".
    static constexpr Item kFruits[] = {
        {"Apple", Kind::Picture, "red-apple", {1, 1, 1, 1}},
        {"Banana", Kind::Picture, "banana", {1, 1, 1, 1}},
        {"Grapes", Kind::Picture, "grapes", {1, 1, 1, 1}},
        {"Strawberry", Kind::Picture, "strawberry", {1, 1, 1, 1}},
        {"Watermelon", Kind::Picture, "watermelon", {1, 1, 1, 1}},
        {"Pear", Kind::Picture, "pear", {1, 1, 1, 1}},
        {"Orange", Kind::Picture, "tangerine", {1, 1, 1, 1}},
        {"Pineapple", Kind::Picture, "pineapple", {1, 1, 1, 1}},
        {"Cherries", Kind::Picture, "cherries", {1, 1, 1, 1}},
    };
    // Mixes two kinds. The first four rows are drawn by code in their own colour, and their art
    // must be a name ShapeOf knows. The other four are ready drawings, because ShapeOf has no
    // triangle, diamond, heart or moon and would turn each of them into a circle.
    static constexpr Item kShapes[] = {
        {"Circle", Kind::Shape, "Circle", {0.95f, 0.35f, 0.35f, 1}},
        {"Square", Kind::Shape, "RoundedRectangle", {0.30f, 0.60f, 0.95f, 1}},
        {"Star", Kind::Shape, "Star", {1.00f, 0.80f, 0.15f, 1}},
        {"Ring", Kind::Shape, "Ring", {0.40f, 0.75f, 0.35f, 1}},
        {"Triangle", Kind::Picture, "red-triangle-pointed-up", {1, 1, 1, 1}},
        {"Diamond", Kind::Picture, "large-orange-diamond", {1, 1, 1, 1}},
        {"Heart", Kind::Picture, "red-heart", {1, 1, 1, 1}},
        {"Moon", Kind::Picture, "crescent-moon", {1, 1, 1, 1}},
    };
    // The grid is worked out from the number of rows, so adding or removing a food needs no layout
    // change.
    static constexpr Item kFood[] = {
        {"Pizza", Kind::Picture, "pizza", {1, 1, 1, 1}},      {"Burger", Kind::Picture, "hamburger", {1, 1, 1, 1}},
        {"Bread", Kind::Picture, "bread", {1, 1, 1, 1}},      {"Cheese", Kind::Picture, "cheese-wedge", {1, 1, 1, 1}},
        {"Rice", Kind::Picture, "cooked-rice", {1, 1, 1, 1}}, {"Doughnut", Kind::Picture, "doughnut", {1, 1, 1, 1}},
        {"Cookie", Kind::Picture, "cookie", {1, 1, 1, 1}},    {"Fries", Kind::Picture, "french-fries", {1, 1, 1, 1}},
    };
    // Road vehicles, for the category Vehicle; kVehicles below is a separate list for the category
    // Vehicles, and the two are easy to confuse. Tags such as "Fire truck" contain a space, which
    // stays in the object name and in the tap event.
    static constexpr Item kVehicle[] = {
        {"Car", Kind::Picture, "automobile", {1, 1, 1, 1}},
        {"Bus", Kind::Picture, "bus", {1, 1, 1, 1}},
        {"Bicycle", Kind::Picture, "bicycle", {1, 1, 1, 1}},
        {"Ambulance", Kind::Picture, "ambulance", {1, 1, 1, 1}},
        {"Fire truck", Kind::Picture, "fire-engine", {1, 1, 1, 1}},
        {"Police car", Kind::Picture, "police-car", {1, 1, 1, 1}},
        {"Tractor", Kind::Picture, "tractor", {1, 1, 1, 1}},
        {"Motorcycle", Kind::Picture, "motorcycle", {1, 1, 1, 1}},
        {"Racing car", Kind::Picture, "racing-car", {1, 1, 1, 1}},
    };
    // Holds a range of instruments, not only a piano. Its category is also the one the panel
    // switcher starts from.
    static constexpr Item kPiano[] = {
        {"Keyboard", Kind::Picture, "musical-keyboard", {1, 1, 1, 1}},
        {"Guitar", Kind::Picture, "guitar", {1, 1, 1, 1}},
        {"Drum", Kind::Picture, "drum", {1, 1, 1, 1}},
        {"Trumpet", Kind::Picture, "trumpet", {1, 1, 1, 1}},
        {"Violin", Kind::Picture, "violin", {1, 1, 1, 1}},
        {"Saxophone", Kind::Picture, "saxophone", {1, 1, 1, 1}},
        {"Accordion", Kind::Picture, "accordion", {1, 1, 1, 1}},
        {"Banjo", Kind::Picture, "banjo", {1, 1, 1, 1}},
        {"Flute", Kind::Picture, "flute", {1, 1, 1, 1}},
        {"Bell", Kind::Picture, "bell", {1, 1, 1, 1}},
    };
    // The Chick card uses the "baby-chick" drawing. The rooster is listed here while the chicken
    // is a domestic animal, so the two panels share no tag.
    static constexpr Item kBirds[] = {
        {"Parrot", Kind::Picture, "parrot", {1, 1, 1, 1}},   {"Owl", Kind::Picture, "owl", {1, 1, 1, 1}},
        {"Eagle", Kind::Picture, "eagle", {1, 1, 1, 1}},     {"Penguin", Kind::Picture, "penguin", {1, 1, 1, 1}},
        {"Peacock", Kind::Picture, "peacock", {1, 1, 1, 1}}, {"Flamingo", Kind::Picture, "flamingo", {1, 1, 1, 1}},
        {"Rooster", Kind::Picture, "rooster", {1, 1, 1, 1}}, {"Swan", Kind::Picture, "swan", {1, 1, 1, 1}},
        {"Dove", Kind::Picture, "dove", {1, 1, 1, 1}},       {"Chick", Kind::Picture, "baby-chick", {1, 1, 1, 1}},
    };
    // Aircraft, boats and rail, with no row in common with kVehicle.
    static constexpr Item kVehicles[] = {
        {"Airplane", Kind::Picture, "airplane", {1, 1, 1, 1}},
        {"Helicopter", Kind::Picture, "helicopter", {1, 1, 1, 1}},
        {"Rocket", Kind::Picture, "rocket", {1, 1, 1, 1}},
        {"Sailboat", Kind::Picture, "sailboat", {1, 1, 1, 1}},
        {"Train", Kind::Picture, "locomotive", {1, 1, 1, 1}},
        {"Ship", Kind::Picture, "ship", {1, 1, 1, 1}},
        {"Speedboat", Kind::Picture, "speedboat", {1, 1, 1, 1}},
        {"Tram", Kind::Picture, "tram", {1, 1, 1, 1}},
    };
    // The names double as captions, so they are written as a child would read them, with a space
    // in "Police officer"; the drawing names follow their own pattern, such as "health-worker" for
    // Doctor.
    static constexpr Item kProfession[] = {
        {"Firefighter", Kind::Picture, "man-firefighter", {1, 1, 1, 1}},
        {"Doctor", Kind::Picture, "health-worker", {1, 1, 1, 1}},
        {"Cook", Kind::Picture, "man-cook", {1, 1, 1, 1}},
        {"Farmer", Kind::Picture, "farmer", {1, 1, 1, 1}},
        {"Pilot", Kind::Picture, "pilot", {1, 1, 1, 1}},
        {"Police officer", Kind::Picture, "police-officer", {1, 1, 1, 1}},
        {"Teacher", Kind::Picture, "teacher", {1, 1, 1, 1}},
        {"Artist", Kind::Picture, "artist", {1, 1, 1, 1}},
        {"Astronaut", Kind::Picture, "astronaut", {1, 1, 1, 1}},
        {"Mechanic", Kind::Picture, "man-mechanic", {1, 1, 1, 1}},
    };
    // Eleven cards don't fill a rectangle: with 4 columns they make rows of 4, 4 and 3, which the
    // builder's rounded-up row count allows for.
    static constexpr Item kHouseHold[] = {
        {"Chair", Kind::Picture, "chair", {1, 1, 1, 1}},
        {"Bed", Kind::Picture, "bed", {1, 1, 1, 1}},
        {"Sofa", Kind::Picture, "couch-and-lamp", {1, 1, 1, 1}},
        {"Bathtub", Kind::Picture, "bathtub", {1, 1, 1, 1}},
        {"Toilet", Kind::Picture, "toilet", {1, 1, 1, 1}},
        {"Door", Kind::Picture, "door", {1, 1, 1, 1}},
        {"Key", Kind::Picture, "key", {1, 1, 1, 1}},
        {"Clock", Kind::Picture, "alarm-clock", {1, 1, 1, 1}},
        {"Light bulb", Kind::Picture, "light-bulb", {1, 1, 1, 1}},
        {"Television", Kind::Picture, "television", {1, 1, 1, 1}},
        {"Teddy bear", Kind::Picture, "teddy-bear", {1, 1, 1, 1}},
    };
    // The prefix keeps these tags apart from the spoken names: "S_Dog" asks for the call, "Dog" in
    // kDomesticAnimals for the word. Both cards read "Dog" when built by the panel builder.
    static constexpr Item kDomesticAnimalsSounds[] = {
        {"S_Dog", Kind::Picture, "dog-face", {1, 1, 1, 1}},     {"S_Cat", Kind::Picture, "cat-face", {1, 1, 1, 1}},
        {"S_Cow", Kind::Picture, "cow-face", {1, 1, 1, 1}},     {"S_Pig", Kind::Picture, "pig-face", {1, 1, 1, 1}},
        {"S_Horse", Kind::Picture, "horse-face", {1, 1, 1, 1}},
    };
    // Not a subset of kWildAnimals: the wolf appears only here, so the two lists have to be edited
    // separately.
    static constexpr Item kWildAnimalsSounds[] = {
        {"S_Lion", Kind::Picture, "lion", {1, 1, 1, 1}},
        {"S_Elephant", Kind::Picture, "elephant", {1, 1, 1, 1}},
        {"S_Monkey", Kind::Picture, "monkey-face", {1, 1, 1, 1}},
        {"S_Bear", Kind::Picture, "bear", {1, 1, 1, 1}},
        {"S_Wolf", Kind::Picture, "wolf", {1, 1, 1, 1}},
    };
    // The duck is taken from the domestic animals; kBirds has no row for it.
    static constexpr Item kBirdsSounds[] = {
        {"S_Rooster", Kind::Picture, "rooster", {1, 1, 1, 1}},  {"S_Duck", Kind::Picture, "duck", {1, 1, 1, 1}},
        {"S_Owl", Kind::Picture, "owl", {1, 1, 1, 1}},          {"S_Parrot", Kind::Picture, "parrot", {1, 1, 1, 1}},
        {"S_Chick", Kind::Picture, "baby-chick", {1, 1, 1, 1}},
    };
    // Draws on both vehicle panels: the car and the ambulance are in kVehicle, the train, airplane
    // and helicopter in kVehicles.
    static constexpr Item kVehiclesSounds[] = {
        {"S_Car", Kind::Picture, "automobile", {1, 1, 1, 1}},
        {"S_Train", Kind::Picture, "locomotive", {1, 1, 1, 1}},
        {"S_Airplane", Kind::Picture, "airplane", {1, 1, 1, 1}},
        {"S_Ambulance", Kind::Picture, "ambulance", {1, 1, 1, 1}},
        {"S_Helicopter", Kind::Picture, "helicopter", {1, 1, 1, 1}},
    };

    // In cabin order.
    static constexpr Panel kPanels[] = {
        {ELearningWheelActivities::Alphabets,
         "input-latin-uppercase",
         "alphabets",
         {0.98f, 0.62f, 0.35f, 1},
         kAlphabets},
        {ELearningWheelActivities::DomesticAnimals,
         "dog-face",
         "domestic_animals",
         {0.55f, 0.80f, 0.45f, 1},
         kDomesticAnimals},
        {ELearningWheelActivities::Vegetables, "carrot", "vegetables", {0.60f, 0.82f, 0.40f, 1}, kVegetables},
        {ELearningWheelActivities::WildAnimals, "lion", "wild_animals", {0.95f, 0.75f, 0.35f, 1}, kWildAnimals},
        {ELearningWheelActivities::Numbers, "keycap-1", "numbers", {0.45f, 0.70f, 0.95f, 1}, kNumbers},
        {ELearningWheelActivities::Color, "artist-palette", "colors", {0.90f, 0.55f, 0.80f, 1}, kColor},
        {ELearningWheelActivities::SeaAnimals, "tropical-fish", "sea_animals", {0.35f, 0.75f, 0.90f, 1}, kSeaAnimals},
        {ELearningWheelActivities::Fruits, "red-apple", "fruits", {0.95f, 0.45f, 0.45f, 1}, kFruits},
        {ELearningWheelActivities::Shapes, "large-blue-diamond", "shapes", {0.65f, 0.55f, 0.90f, 1}, kShapes},
        {ELearningWheelActivities::Food, "pizza", "food", {0.98f, 0.70f, 0.40f, 1}, kFood},
        {ELearningWheelActivities::Vehicle, "automobile", "vehicle", {0.50f, 0.65f, 0.95f, 1}, kVehicle},
        {ELearningWheelActivities::Piano, "musical-keyboard", "piano", {0.85f, 0.60f, 0.95f, 1}, kPiano},
        {ELearningWheelActivities::Sounds, "speaker-high-volume", "sounds", {0.45f, 0.80f, 0.75f, 1}, {}},
        {ELearningWheelActivities::Birds, "parrot", "birds", {0.55f, 0.85f, 0.95f, 1}, kBirds},
        {ELearningWheelActivities::Vehicles, "airplane", "vehicles", {0.60f, 0.75f, 0.98f, 1}, kVehicles},
        {ELearningWheelActivities::Profession, "man-firefighter", "profession", {0.95f, 0.65f, 0.50f, 1}, kProfession},
        {ELearningWheelActivities::HouseHold, "house", "household", {0.80f, 0.70f, 0.55f, 1}, kHouseHold},
    };
    // The button names repeat category names, but lowered they give "domesticanimals", not the
    // "domestic_animals" of the matching panel row. The builder does not read this table when it
    // makes the Sounds panel, whose activity collects its items from the roller coaster
    // controller's sound categories.
    static constexpr SoundGroup kSoundGroups[] = {
        {"DomesticAnimals", "S_DomesticAnimals", "dog-face", kDomesticAnimalsSounds},
        {"WildAnimals", "S_WildAnimals", "lion", kWildAnimalsSounds},
        {"Birds", "S_Birds", "rooster", kBirdsSounds},
        {"Vehicles", "S_Vehicles", "automobile", kVehiclesSounds},
    };
};
