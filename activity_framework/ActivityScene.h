#pragma once

#include <string>

#include "engine/math/Color.h"

// Builder of an activity scene whose game is not in the app yet: "Coming soon" in the child's language
// under the picture that led here, and the seams the menus and popups rely on. A headless run reports
// each opening as "[placeholder] SCENE".
class ActivityScene {
public:
    // How a placeholder looks: an activity folder passes its own until its game is built.
    struct Look {
        engine::Color background{0.98f, 0.86f, 0.55f, 1};
        const char* emoji = "\xF0\x9F\x9A\xA7";  // a "coming soon" sign
    };

    // The look a menu gives the scenes it opens, so a placeholder shows the picture the child tapped.
    // The first look given for a scene stays.
    static void SetLook(const std::string& sceneName, const Look& look);

    // With the scene's given look, else the plain one.
    static void Build(const std::string& sceneName);
    static void Build(const std::string& sceneName, const Look& look);

    static constexpr const char* kComingSoonTag = "ComingSoon";
    static constexpr const char* kComingSoonText = "Coming soon";
};
