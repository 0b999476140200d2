#pragma once

#include <string>
#include <string_view>

// The id this install's records are kept under in the cloud: HMAC-SHA-256 of the device id under a random
// key made once per install and kept in the encrypted preference variant. The device id itself never
// leaves the device, and without the key a record cannot be tied back to it (or to any file that holds
// it). Same install, same id; a new install gets a new key and so a new id.
class CloudUserId {
public:
    static constexpr const char* kKeyPreference = "cloud_user_key";

    // 64 lower-case hex digits; empty when no key could be made or the device id is empty.
    static std::string For(std::string_view deviceId);
};
