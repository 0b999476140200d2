#pragma once

// The user's login state in the preference store, one key per property. Everything that identifies or
// authenticates the user (e-mail, password, tokens, ids, phone number, user name, the countdown) goes
// through the store's encrypted-value variant, sealed under the per-install key: none of it reaches the
// preference file in the clear. Only the login flag, the login type and two plain ids are stored as they are.

#include <string>
#include <string_view>

#include "services/monitoring/LoginType.h"

class SessionController {
public:
    static constexpr const char* kIsLoggedKey = "isLoggedin";
    static constexpr const char* kLoginTypeKey = "LoginType";
    static constexpr const char* kEmailKey = "email";
    static constexpr const char* kPasswordKey = "password";
    static constexpr const char* kRemainingTimeKey = "timer";
    static constexpr const char* kMobileNumberKey = "mobileNum";
    static constexpr const char* kAppleUserIdKey = "AppleUserId";
    static constexpr const char* kUserNameKey = "Username";
    static constexpr const char* kAccessTokenKey = "Access_Token";
    static constexpr const char* kUserIdKey = "UserId";
    static constexpr const char* kAppleUsernameKey = "AppleUsername";

    static bool IsLogged();
    static void SetIsLogged(bool logged);
    static ::LoginType LoginType();
    static void SetLoginType(::LoginType type);

    static std::string Email();
    static void SetEmail(std::string_view email);
    static std::string Password();
    static void SetPassword(std::string_view password);
    static int RemainingTime();
    static void SetRemainingTime(int seconds);
    static std::string MobileNumber();
    static void SetMobileNumber(std::string_view number);
    static std::string AppleUserId();
    static void SetAppleUserId(std::string_view id);
    static std::string UserName();
    static void SetUserName(std::string_view name);
    static std::string Access_Token();
    // An empty token keeps the stored one.
    static void SetAccess_Token(std::string_view token);

    static std::string UserId();
    static void SetUserId(std::string_view id);
    static std::string AppleUsername();
    static void SetAppleUsername(std::string_view name);

    static void LogIn(bool force) { (void)force; }
};
