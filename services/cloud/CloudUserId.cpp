/*
 * Derives the cloud id by keyed hashing: For gets the install's key, making and storing one when
 * none is usable, runs the device id through Hmac and writes the digest as hex. The id is computed
 * again on each call, so the stored key is what keeps it the same.
 */
#include "services/cloud/CloudUserId.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Digest.h"
#include "engine/storage/AesGcm.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

constexpr std::size_t kBlockSize = 64;  // SHA-256's block

std::vector<std::uint8_t> InstallKey() {
    // A missing entry, text that does not decode and a key of the wrong length all lead to a new
    // key, and with it a new id.
    if (auto key = engine::Base64::Decode(engine::PlayerPrefs::GetEncryptedString(CloudUserId::kKeyPreference));
        key && key->size() == engine::AesGcm::kKeySize) {
        return *key;
    }
    std::vector<std::uint8_t> key = engine::AesGcm::NewKey();
    // Returned before the store, so a failed attempt writes nothing and the next call tries again.
    if (key.empty()) return key;
    engine::PlayerPrefs::SetEncryptedString(CloudUserId::kKeyPreference, engine::Base64::Encode(key));
    engine::PlayerPrefs::Save();
    return key;
}

// RFC 2104 over SHA-256; the key is shorter than a block, so it is only padded.
engine::Digest::Sha256Bytes Hmac(const std::vector<std::uint8_t>& key, std::string_view message) {
    std::array<std::uint8_t, kBlockSize> inner{}, outer{};
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        const std::uint8_t byte = i < key.size() ? key[i] : 0;
        inner[i] = byte ^ 0x36;
        outer[i] = byte ^ 0x5c;
    }
    std::vector<std::uint8_t> first(inner.begin(), inner.end());
    // The pad must come before the message, here and in the outer pass; another order gives
    // different ids.
    first.insert(first.end(), message.begin(), message.end());
    const auto innerDigest = engine::Digest::Sha256(first);
    std::vector<std::uint8_t> second(outer.begin(), outer.end());
    second.insert(second.end(), innerDigest.begin(), innerDigest.end());
    return engine::Digest::Sha256(second);
}

}  // namespace

std::string CloudUserId::For(std::string_view deviceId) {
    if (deviceId.empty()) return {};
    const auto key = InstallKey();
    if (key.empty()) {
        engine::Log::Error("[cloud] the system's random generator failed; no cloud id for this install");
        return {};
    }
    return engine::Digest::Hex(Hmac(key, deviceId));
}
