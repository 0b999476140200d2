#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// AES-256-GCM on OpenSSL's libcrypto. A sealed message is nonce (12 bytes, random per message) |
// ciphertext | tag (16 bytes); the associated data (for example the preference key) is authenticated but
// not stored, so a sealed value moved under another name fails to open.
class AesGcm {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;

    // A fresh random key; empty if the system's generator fails.
    static Bytes NewKey();
    // Empty on a bad key size or a library failure.
    static std::optional<Bytes> Seal(const Bytes& key, std::string_view plaintext, std::string_view associated);
    // Empty when the message was altered, the key or associated data differ, or the input is too short.
    static std::optional<std::string> Open(const Bytes& key, const Bytes& sealed, std::string_view associated);
};

}  // namespace engine
