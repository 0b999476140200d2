/*
 * Creates the generic notifier on first request and keeps its object across scene loads. With
 * neither a notifier nor a current world the result is null, so callers must check it before
 * registering their callbacks.
 */
#include "services/ad_kit/FabloAppState.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace brm::appstate {

FabloAppState* FabloAppState::GenericInstance() {
    if (!genericInsance && engine::World::Current()) {
        auto* object = engine::GameObject::Create(GENERIC);
        object->KeepAcrossLoads();
        genericInsance = object->AddComponent<FabloAppState>();
    }
    return genericInsance.Get();
}

void FabloAppState::SetCallbacks(engine::HandlerKey key, std::function<void(bool)> onPause,
                                 std::function<void()> onQuit) {
    onAppPause.Add(key, std::move(onPause));
    onAppQuit.Add(key, std::move(onQuit));
}

}  // namespace brm::appstate
