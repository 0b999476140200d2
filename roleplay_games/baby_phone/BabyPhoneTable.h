#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The baby phone's sections, its contacts and sound lists, its timings and its two layouts. Places are
// canvas units; the landscape reference is 1280x720, the portrait one 720x1280.
struct BabyPhoneTable {
    // Section ids: the picker's choice, the page's index and the tutorial's index.
    enum Section { kChat = 0, kCall, kContacts, kAnimalSounds, kAmbientSounds, kFruits, kVegetables, kColours };
    static constexpr int kSectionCount = 8;
    // A pick of this id keeps the home screen.
    static constexpr int kNoPage = 8;

    struct SectionRow {
        const char* object;     // the home icon's object name
        const char* analytics;  // the pick's analytics value
        const char* emoji;
        const char* label;
        engine::Color tile;
    };
    // clang-format off
    static constexpr SectionRow kSections[kSectionCount] = {
        {"ChatApp", "magic_phone_chat", "\xF0\x9F\x92\xAC", "Chat", {0.30f, 0.78f, 0.42f, 1}},
        {"CallApp", "magic_phone_call", "\xF0\x9F\x93\x9E", "Call", {0.22f, 0.62f, 0.95f, 1}},
        {"ContactsApp", "magic_phone_contact", "\xF0\x9F\x93\x92", "Friends", {1.00f, 0.60f, 0.20f, 1}},
        {"AnimalsApp", "magic_phone_animal_sound", "\xF0\x9F\xA6\x81", "Animals", {0.96f, 0.78f, 0.22f, 1}},
        {"AmbientApp", "magic_phone_ambient_sound", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F", "Sounds", {0.40f, 0.72f, 0.90f, 1}},
        {"FruitsApp", "magic_phone_fruits", "\xF0\x9F\x8D\x8E", "Fruits", {0.95f, 0.38f, 0.40f, 1}},
        {"VegetablesApp", "magic_phone_vegitables", "\xF0\x9F\xA5\x95", "Veggies", {0.55f, 0.80f, 0.30f, 1}},
        {"ColoursApp", "magic_phone_color", "\xF0\x9F\x8E\xA8", "Colours", {0.70f, 0.45f, 0.92f, 1}},
    };

    // One icon of a sound page: its id (the voice line's tag, and for animals the contact's name), its
    // picture and the soundfont notes its sound is played with.
    struct Item {
        const char* id;
        const char* emoji;
    };
    static constexpr Item kAnimalItems[] = {
        {"Cow", "\xF0\x9F\x90\xAE"}, {"Dog", "\xF0\x9F\x90\xB6"}, {"Cat", "\xF0\x9F\x90\xB1"},
        {"Tiger", "\xF0\x9F\x90\xAF"}, {"Elephant", "\xF0\x9F\x90\x98"}, {"Monkey", "\xF0\x9F\x90\xB5"},
        {"Rabbit", "\xF0\x9F\x90\xB0"}, {"Bird", "\xF0\x9F\x90\xA6"}, {"Hen", "\xF0\x9F\x90\x94"},
    };
    static constexpr Item kAmbientItems[] = {
        {"Rain", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F"}, {"Beach", "\xF0\x9F\x8F\x96\xEF\xB8\x8F"},
        {"Night", "\xF0\x9F\x8C\x99"}, {"Campfire", "\xF0\x9F\x94\xA5"},
    };
    static constexpr Item kFruitItems[] = {
        {"Apple", "\xF0\x9F\x8D\x8E"}, {"Banana", "\xF0\x9F\x8D\x8C"}, {"Grapes", "\xF0\x9F\x8D\x87"},
        {"Strawberry", "\xF0\x9F\x8D\x93"}, {"Cherries", "\xF0\x9F\x8D\x92"}, {"Orange", "\xF0\x9F\x8D\x8A"},
    };
    static constexpr Item kVegetableItems[] = {
        {"Carrot", "\xF0\x9F\xA5\x95"}, {"Broccoli", "\xF0\x9F\xA5\xA6"}, {"Corn", "\xF0\x9F\x8C\xBD"},
        {"Potato", "\xF0\x9F\xA5\x94"}, {"Tomato", "\xF0\x9F\x8D\x85"}, {"Pepper", "\xF0\x9F\xAB\x91"},
    };
    struct Colour {
        const char* id;
        engine::Color colour;
    };
    static constexpr Colour kColourItems[] = {
        {"Red", {0.92f, 0.20f, 0.22f, 1}},    {"Blue", {0.18f, 0.45f, 0.95f, 1}},
        {"Green", {0.20f, 0.74f, 0.30f, 1}},  {"Yellow", {1.00f, 0.85f, 0.12f, 1}},
        {"Orange", {1.00f, 0.56f, 0.10f, 1}}, {"Purple", {0.58f, 0.30f, 0.85f, 1}},
    };
    // The chat keyboard's emoji: an id is its place in this list.
    static constexpr const char* kEmoji[] = {
        "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x82", "\xF0\x9F\x98\x8D", "\xF0\x9F\x98\x8E", "\xF0\x9F\xA5\xB3",
        "\xF0\x9F\x98\xB4", "\xF0\x9F\x98\xAE", "\xF0\x9F\x98\x9C", "\xF0\x9F\x91\x8D", "\xE2\x9D\xA4\xEF\xB8\x8F",
        "\xF0\x9F\x8C\x9F", "\xF0\x9F\x8E\x88",
    };
    // clang-format on

    // The repeats of a chosen sound; 1 s apart.
    static constexpr int kLoopCount = 2;
    // How long a page waits before it taps an icon by itself, by section id (sound pages only).
    static constexpr double AutoTapDelay(int section) {
        switch (section) {
            case kFruits:
                return 1.3;
            case kVegetables:
                return 1.5;
            case kColours:
                return 1.2;
            default:
                return 1.7;
        }
    }
    static constexpr double kAnimalVoiceWait = 1.5;
    static constexpr double kBetweenRepeats = 1.0;
    static constexpr float kPulseScale = 1.2f;
    static constexpr double kPulseLeg = 0.3;
    static constexpr double kReplySeconds = 1.0;
    static constexpr double kAutoScrollDelay = 0.5;
    static constexpr double kAutoScrollSeconds = 1.0;
    static constexpr double kChatTutorialWait = 1.5;
    static constexpr int kDialDigits = 3;
    // Calls remembered so the next ones reach other animals.
    static constexpr int kRecentCalls = 3;
    static constexpr double kRingPause = 0.5;
    static constexpr double kAnimalPause = 1.0;
    static constexpr double kCallPulseLeg = 0.5;
    static constexpr double kPlacePanelDelay = 0.1;
    static constexpr double kShowScreenDelay = 0.2;
    static constexpr float kContactScreenScale = 0.93f;

    // The phone on the window: its body, its screen and the two buttons on the body, from the centre.
    struct Layout {
        engine::Vector2 reference;
        engine::Vector2 body;
        engine::Vector2 bodyAt;
        engine::Vector2 screen;
        engine::Vector2 screenAt;
        engine::Vector2 homeAt;
        engine::Vector2 musicAt;
        int columns;  // of the home screen's icons
        float icon;
        float buttonSize;  // the home and music buttons
    };
    static constexpr Layout kWide{{1280, 720}, {980, 600}, {0, -10}, {780, 540}, {-70, -10},
                                  {400, -10},  {400, 170}, 4,        150,        112};
    static constexpr Layout kTall{{720, 1280}, {640, 980},  {0, -50}, {580, 840}, {0, -10},
                                  {0, -486},   {220, -486}, 2,        128,        92};

    // The words the home screen says when it opens.
    static constexpr const char* kSceneVoice = "BabyPhone";

    static constexpr float kScreenCorner = 28;
    static constexpr engine::Color kRoom{0.99f, 0.88f, 0.62f, 1};
    static constexpr engine::Color kBody{0.20f, 0.24f, 0.42f, 1};
    static constexpr engine::Color kRim{0.98f, 0.45f, 0.55f, 1};
    static constexpr engine::Color kScreen{0.93f, 0.97f, 1.00f, 1};
    static constexpr engine::Color kInk{0.20f, 0.18f, 0.35f, 1};
};
