#pragma once

// Places the app-wide managers that are not made on first use; the "Splash" scene calls it once.
class AppManagers {
public:
    static void Build();
};
