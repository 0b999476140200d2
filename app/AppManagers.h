#pragma once

// Places the app-wide managers that are not made on first use. The "Splash" builder calls it once, after
// the scene's start-up component has checked the stored app version and recorded the package id.
class AppManagers {
public:
    static void Build();
};
