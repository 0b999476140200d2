#pragma once

#include <optional>

#include "Authentication.h"
#include "platform/support/MainThreadPoster.h"
#include "platform/PlatformSettings.h"

namespace platform {

// The desktop's anonymous sign-in: the user id is random, made once per install and kept in
// <data>/platform/auth_user_id. The next sign-in's outcome can be scripted (cancelled or failed).
class LocalAuthentication : public Authentication {
public:
    static constexpr const char* kUserIdFile = "auth_user_id";

    LocalAuthentication(engine::World& world, const PlatformSettings& settings);

    void SignInAnonymously(std::function<void(const AuthResult&)> done) override;
    void SignOut() override;
    std::optional<AuthUser> CurrentUser() const override { return user_; }

    // Scripting: the next sign-in ends so, then sign-ins succeed again.
    void ScriptNextSignIn(AuthResult::Status status, std::string error = {});

private:
    MainThreadPoster poster_;
    std::filesystem::path dataFolder_;
    std::optional<AuthUser> user_;
    std::optional<AuthResult> next_;
};

}  // namespace platform
