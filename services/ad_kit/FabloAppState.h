#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"

namespace brm::appstate {

// Hands the engine's pause and quit notices to plain callbacks. The generic one, on a kept object named
// "GENERIC", is made on first use (and again once it was destroyed).
class FabloAppState : public engine::Component {
public:
    static constexpr const char* GENERIC = "GENERIC";

    static FabloAppState* GenericInstance();

    engine::Event<bool> onAppPause;
    engine::Event<> onAppQuit;

    void SetCallbacks(engine::HandlerKey key, std::function<void(bool)> onPause, std::function<void()> onQuit);

protected:
    void OnApplicationPause(bool paused) override { onAppPause.Invoke(paused); }
    void OnApplicationQuit() override { onAppQuit.Invoke(); }

private:
    static inline engine::Ref<FabloAppState> genericInsance;
};

}  // namespace brm::appstate
