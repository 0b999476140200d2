#pragma once

#include <string>

#include "engine/math/Color.h"

// Builder of an activity scene whose game is not in the app yet: the seams the menus and popups rely on.
class ActivityScene {
public:
    // How a placeholder looks: an activity folder passes its own until its game is built.
    struct Look {
        engine::Color background{0.98f, 0.86f, 0.55f, 1};
        const char* emoji = "\xF0\x9F\x9A\xA7";  // a "coming soon" sign
    };

    static void Build(const std::string& sceneName) { Build(sceneName, Look{}); }
    static void Build(const std::string& sceneName, const Look& look);
};
