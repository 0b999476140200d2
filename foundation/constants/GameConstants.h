#pragma once

#include <array>

// Further keys and texts: the state record's key, the default language, the notification texts.
class GameConstants {
public:
    static constexpr const char* SAVE_DATA_KEY = "LunaBell";
    static constexpr const char* DEFAULT_LANGUAGE = "English";
    static constexpr const char* JSON_ROOT_FOLDER = "GameData/";
    static constexpr const char* GAME_JSON = "abc_performance";
    static constexpr std::array<const char*, 4> NOTIFICATIONTEXTS{
        " Open the Storybook now", "Solving Kids Puzzles Improves Memory",
        "Interact with Kids Rhymes in Interactive Rhymes", "Exclusive Kids Content is available to watch now"};
};
