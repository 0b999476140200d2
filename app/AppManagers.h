#pragma once

#include <string>

// Places the app-wide managers that are not made on first use. The "Splash" builder calls it once, after
// the scene's start-up component has checked the stored app version and recorded the package id.
class AppManagers {
public:
    // A language the run starts in (the command line's); the state record keeps it as a parent's pick.
    static inline std::string StartLanguage;

    static void Build();
};
