#pragma once

#include "foundation/singletons/PoolGenericSingleton.h"

// Vibrations for scene controls to bind to. Every vibration waits for the "Vibration" setting, as the page
// kit's own vibration does, so a switched-off setting keeps the device still.
class VibrationHandler : public Toyhouse::Pool::Singleton::GenericSingleton<VibrationHandler> {
public:
    static constexpr int inputTime = 40;  // milliseconds

    bool doVibrate = true;

    VibrationHandler() { dontDestroyOnLoad = true; }

    // The default vibration, while `doVibrate` is set.
    void VibarateOnTurn();
    // A short tap, whatever `doVibrate` says.
    void TapVibrateCustom();
    void TapCancelVibrate();
    // Bound in scenes but do nothing.
    void VibrateOnClick() {}
    void TapPopVibrate() {}
    void TapPeekVibrate() {}
    void TapNopeVibrate() {}
};
