#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "services/ad_kit/APPSTATETYPE.h"
#include "services/ad_kit/FabloAppState.h"

namespace brm::appstate {

// Raises AppStatusChange with PAUSE_OR_QUIT when the app pauses or quits and RESUME when it resumes,
// from the generic FabloAppState it registers with on first use.
class AppStateService {
public:
    // Declared for the kit's users; the service itself never sets it.
    static inline engine::Ref<FabloAppState> fabloAppState;

    static engine::HandlerKey SubscribeAppStatusChange(std::function<void(APPSTATETYPE)> handler);
    static void UnsubscribeAppStatusChange(engine::HandlerKey handler);

private:
    static void SetUp();
    static void OnAppPause(bool paused);
    static void OnAppQuit();

    static inline engine::Event<APPSTATETYPE> appStatusChange;
    static inline engine::Ref<FabloAppState> registeredWith_;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(appStatusChange);
    static inline const engine::HandlerKey kRegistration = engine::HandlerKey::NewToken();
};

}  // namespace brm::appstate
