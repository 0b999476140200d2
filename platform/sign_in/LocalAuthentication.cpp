/*
 * Signs a local user in and out, deferring the callback and the events through poster_. The shared
 * state is user_: a sign-in sets it inside the posted action, whereas SignOut clears it at once
 * and defers just the events.
 */
#include "LocalAuthentication.h"

#include "engine/core/World.h"
#include "platform/support/PersistentId.h"

namespace platform {

LocalAuthentication::LocalAuthentication(engine::World& world, const PlatformSettings& settings)
    : poster_(world), dataFolder_(settings.dataFolder) {
    calls_.SetClock(&world.GetClock());
}

void LocalAuthentication::ScriptNextSignIn(AuthResult::Status status, std::string error) {
    next_ = AuthResult{status, std::move(error), std::nullopt};
}

void LocalAuthentication::SignInAnonymously(std::function<void(const AuthResult&)> done) {
    calls_.Record("SignInAnonymously");
    // The script is taken at the call, not when the answer runs, so it is spent on this one
    // request even if another sign-in is asked for in the same frame.
    std::optional<AuthResult> scripted = std::exchange(next_, std::nullopt);
    poster_.Post([this, scripted, done = std::move(done)] {
        if (scripted && scripted->status != AuthResult::Status::Succeeded) {
            if (done) done(*scripted);
            return;
        }
        // Signing in again while user_ is set still succeeds but raises no events.
        const bool changed = !user_;
        if (changed) user_ = AuthUser{PersistentId::LoadOrCreate(dataFolder_, kUserIdFile), "", true};
        if (done) done(AuthResult{AuthResult::Status::Succeeded, {}, user_});
        if (changed) {
            StateChanged.Invoke(user_);
            IdTokenChanged.Invoke();
        }
    });
}

void LocalAuthentication::SignOut() {
    calls_.Record("SignOut");
    if (!user_) return;
    user_.reset();
    poster_.Post([this] {
        StateChanged.Invoke(std::nullopt);
        IdTokenChanged.Invoke();
    });
}

}  // namespace platform
