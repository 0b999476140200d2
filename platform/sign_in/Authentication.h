/*
 * Declares the sign-in contract: SignInAnonymously reports through a callback, StateChanged and
 * IdTokenChanged tell other listeners, and CurrentUser answers at once.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/support/RecordedService.h"
#include "engine/core/Event.h"

namespace platform {

struct AuthUser {
    std::string userId;
    std::string displayName;
    bool anonymous = true;
};

struct AuthResult {
    enum class Status { Succeeded, Cancelled, Failed };
    Status status = Status::Succeeded;
    std::string error;
    std::optional<AuthUser> user;
};

// Anonymous sign-in to the cloud. Results and both events arrive on later frames.
class Authentication : public RecordedService {
public:
    virtual void SignInAnonymously(std::function<void(const AuthResult&)> done) = 0;
    virtual void SignOut() = 0;
    virtual std::optional<AuthUser> CurrentUser() const = 0;

    // Carries the user after the change, or nullopt once signed out, so a listener need not call
    // CurrentUser.
    engine::Event<const std::optional<AuthUser>&> StateChanged;
    engine::Event<> IdTokenChanged;
};

}  // namespace platform
