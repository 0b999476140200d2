#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "ui/pages/TaggedLogger.h"

namespace Kestrelwood::Common {

// Kept for the whole run from the "Splash" scene on: asks the engine for 60 frames a second, background
// running and no screen sleep, makes sure the parental gate exists, raises its own back-key event (beside
// HardwareInputManager::OnBack, on the same key press) unless the gate is showing, and holds the app-wide
// flags the menus, popups and the scene loader read.
class GameInitializer : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr const char* kQuitKey = "quit";
    static constexpr const char* kVibrationKey = "Vibration";

    using OnAndroidBackClicked = engine::Event<>;
    static inline OnAndroidBackClicked onAndroidBackClickedEvent;

    // The last one enabled.
    static inline engine::Ref<GameInitializer> Instance;

    static inline bool isPopUpEnable = false;
    static inline bool IsMainmenu = true;
    static inline bool MerrowinMainSceneIsLoaded = false;
    static inline bool SkipTutorialForRandomClick = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(
        onAndroidBackClickedEvent, isPopUpEnable, IsMainmenu, MerrowinMainSceneIsLoaded, SkipTutorialForRandomClick);

    // The ad facade and the ad driver log through these.
    TaggedLogger Adlogger;
    std::string ADSTAG = "AdsTag";

    // Makes the one GameInitializer of the run on its own root object, unless one lives already (the
    // scene that places it may be loaded again).
    static GameInitializer* PlaceOnce();

    // Vibrates the device once while the "Vibration" preference (1 when absent) is 1.
    static void Vibrate();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Kestrelwood::Common
