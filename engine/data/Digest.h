#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 and SHA-256 through OpenSSL, and hex text of digests. MD5 is for integrity checks of the app's own
// files only, never for security.
class Digest {
public:
    using Md5Bytes = std::array<std::uint8_t, 16>;
    using Sha256Bytes = std::array<std::uint8_t, 32>;

    static Md5Bytes Md5(std::span<const std::uint8_t> bytes);
    static Md5Bytes Md5(std::string_view text);
    static Sha256Bytes Sha256(std::span<const std::uint8_t> bytes);
    static Sha256Bytes Sha256(std::string_view text);

    enum class Case { Lower, Upper };
    static std::string Hex(std::span<const std::uint8_t> bytes, Case letters = Case::Lower);
};

}  // namespace engine
