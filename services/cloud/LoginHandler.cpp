#include "services/cloud/LoginHandler.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Digest.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/Platform.h"

namespace FirebaseAuthAPI {
namespace {

// The start-up's edition; before the start-up has read it (the managers are placed first), the app's own.
bool IsMossyPip() {
    std::string package = TheAllMotherOfInit::PackageName;
    if (package.empty()) {
        if (const auto* application = engine::Application::Current()) package = application->PackageId();
    }
    return package == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
}

// Enough to tell two users apart in a log, nothing that names them.
std::string Redacted(const std::string& userId) {
    if (userId.empty()) return "(none)";
    return "#" + engine::Digest::Hex(engine::Digest::Sha256(userId)).substr(0, 8);
}

}  // namespace

void LoginHandler::OnEnable() {
    if (IsMossyPip()) InitializeFirebase();
}

void LoginHandler::OnDisable() {
    if (!IsMossyPip() || !auth) return;
    auth->StateChanged.Remove(this, &LoginHandler::AuthStateChange);
    auth->IdTokenChanged.Remove(this, &LoginHandler::IdTokenChanged);
    auth = nullptr;
}

void LoginHandler::InitializeFirebase() {
    engine::Log::AppError("Setting up the anonymous sign-in");
    // A second enabling must not leave the first one's handlers behind.
    if (auth) {
        auth->StateChanged.Remove(this, &LoginHandler::AuthStateChange);
        auth->IdTokenChanged.Remove(this, &LoginHandler::IdTokenChanged);
    }
    auth = &GetWorld().Service<platform::Platform>().Get<platform::Authentication>();
    AuthenticateFirebaseUser(*auth);
    auth->StateChanged.Add(this, &LoginHandler::AuthStateChange);
    auth->IdTokenChanged.Add(this, &LoginHandler::IdTokenChanged);
}

void LoginHandler::AuthenticateFirebaseUser(platform::Authentication& authentication) {
    authentication.SignInAnonymously([](const platform::AuthResult& result) {
        using Status = platform::AuthResult::Status;
        if (result.status == Status::Cancelled) {
            engine::Log::Error("SignInAnonymouslyAsync was canceled.");
            return;
        }
        if (result.status == Status::Failed) {
            engine::Log::Error("SignInAnonymouslyAsync encountered an error: " + result.error);
            return;
        }
        const std::string name = result.user ? result.user->displayName : std::string();
        const std::string id = result.user ? result.user->userId : std::string();
        engine::Log::AppError("User signed in successfully: " + name + " (" + Redacted(id) + ")");
    });
}

void LoginHandler::AuthStateChange(const std::optional<platform::AuthUser>& /*user*/) {
    if (!auth) return;
    if (auto current = auth->CurrentUser()) engine::Log::AppError("Signed in " + Redacted(current->userId));
}

void LoginHandler::IdTokenChanged() {
    // Only that it changed: no part of the token is logged or kept.
    if (auth && auth->CurrentUser()) engine::Log::AppError("The id token of the signed-in user changed");
}

}  // namespace FirebaseAuthAPI
