#pragma once

#include <string>

// Builder of an activity scene whose game is not in the app yet: the seams the menus and popups rely on.
class ActivityScene {
public:
    static void Build(const std::string& sceneName);
};
