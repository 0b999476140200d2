#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "foundation/singletons/GenericManager.h"
#include "platform/sign_in/Authentication.h"

namespace FirebaseAuthAPI {

// The app's identity at the cloud services: an anonymous sign-in, in the Mossy Pip edition only (the
// Merrowin edition never touches the authentication service). Each enabling signs in; disabling drops its
// two handlers. Also where the push messenger leaves the push token, in memory only. User ids reach the
// log only as a short one-way digest; tokens never.
class LoginHandler : public GenericManager<LoginHandler> {
public:
    std::string fcmToken;
    // Raised once the cloud services and the sign-in are ready for the push messenger. Nothing raises it
    // yet, so the messenger's topic subscription waits. Main thread only, so a plain event serves.
    static inline engine::Event<> OnFirebaseInitDone;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnFirebaseInitDone);

    void InitializeFirebase();
    void AuthenticateFirebaseUser(platform::Authentication& authentication);
    void AuthStateChange(const std::optional<platform::AuthUser>& user);
    void IdTokenChanged();

    bool IsSubscribed() const { return auth != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The world's authentication service, which outlives every object; set while signed in here.
    platform::Authentication* auth = nullptr;
};

}  // namespace FirebaseAuthAPI
