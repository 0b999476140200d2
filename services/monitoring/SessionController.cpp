#include "services/monitoring/SessionController.h"

#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;

bool SessionController::IsLogged() { return PlayerPrefs::GetInt(kIsLoggedKey, 0) != 0; }
void SessionController::SetIsLogged(bool logged) { PlayerPrefs::SetInt(kIsLoggedKey, logged ? 1 : 0); }

::LoginType SessionController::LoginType() {
    const int stored = PlayerPrefs::GetInt(kLoginTypeKey, static_cast<int>(::LoginType::NONE));
    // A value outside the enumeration (an older or damaged store) reads as not signed in.
    if (stored < static_cast<int>(::LoginType::NONE) || stored > static_cast<int>(::LoginType::GAME_CENTER))
        return ::LoginType::NONE;
    return static_cast<::LoginType>(stored);
}
void SessionController::SetLoginType(::LoginType type) { PlayerPrefs::SetInt(kLoginTypeKey, static_cast<int>(type)); }

std::string SessionController::Email() { return PlayerPrefs::GetEncryptedString(kEmailKey); }
void SessionController::SetEmail(std::string_view email) { PlayerPrefs::SetEncryptedString(kEmailKey, email); }

std::string SessionController::Password() { return PlayerPrefs::GetEncryptedString(kPasswordKey); }
void SessionController::SetPassword(std::string_view password) {
    PlayerPrefs::SetEncryptedString(kPasswordKey, password);
}

int SessionController::RemainingTime() { return PlayerPrefs::GetEncryptedInt(kRemainingTimeKey, 0); }
void SessionController::SetRemainingTime(int seconds) { PlayerPrefs::SetEncryptedInt(kRemainingTimeKey, seconds); }

std::string SessionController::MobileNumber() { return PlayerPrefs::GetEncryptedString(kMobileNumberKey); }
void SessionController::SetMobileNumber(std::string_view number) {
    PlayerPrefs::SetEncryptedString(kMobileNumberKey, number);
}

std::string SessionController::AppleUserId() { return PlayerPrefs::GetEncryptedString(kAppleUserIdKey); }
void SessionController::SetAppleUserId(std::string_view id) { PlayerPrefs::SetEncryptedString(kAppleUserIdKey, id); }

std::string SessionController::UserName() { return PlayerPrefs::GetEncryptedString(kUserNameKey); }
void SessionController::SetUserName(std::string_view name) { PlayerPrefs::SetEncryptedString(kUserNameKey, name); }

std::string SessionController::Access_Token() { return PlayerPrefs::GetEncryptedString(kAccessTokenKey); }
void SessionController::SetAccess_Token(std::string_view token) {
    if (token.empty()) return;
    PlayerPrefs::SetEncryptedString(kAccessTokenKey, token);
}

std::string SessionController::UserId() { return PlayerPrefs::GetString(kUserIdKey); }
void SessionController::SetUserId(std::string_view id) { PlayerPrefs::SetString(kUserIdKey, id); }

std::string SessionController::AppleUsername() { return PlayerPrefs::GetString(kAppleUsernameKey); }
void SessionController::SetAppleUsername(std::string_view name) { PlayerPrefs::SetString(kAppleUsernameKey, name); }
