/*
 * Merges the notifier's pause and quit callbacks into one event. Subscribing and unsubscribing
 * both run the set-up first, which registers with a notifier once. If no notifier can be had, the
 * handler is still added, and hears changes after a later call has managed to register.
 */
#include "services/ad_kit/AppStateService.h"

#include <utility>

namespace brm::appstate {

void AppStateService::SetUp() {
    // Once per generic notifier: a new one after a destroyed one is registered with again.
    FabloAppState* state = FabloAppState::GenericInstance();
    if (!state || registeredWith_.Get() == state) return;
    state->SetCallbacks(kRegistration, &AppStateService::OnAppPause, &AppStateService::OnAppQuit);
    registeredWith_ = state;
}

engine::HandlerKey AppStateService::SubscribeAppStatusChange(std::function<void(APPSTATETYPE)> handler) {
    SetUp();
    return appStatusChange.Add(std::move(handler));
}

void AppStateService::UnsubscribeAppStatusChange(engine::HandlerKey handler) {
    SetUp();
    appStatusChange.Remove(handler);
}

void AppStateService::OnAppPause(bool paused) {
    appStatusChange.Invoke(paused ? APPSTATETYPE::PAUSE_OR_QUIT : APPSTATETYPE::RESUME);
}

void AppStateService::OnAppQuit() { appStatusChange.Invoke(APPSTATETYPE::PAUSE_OR_QUIT); }

}  // namespace brm::appstate
