/*
 * Hashes a run of bytes in one call through OpenSSL's EVP interface and spells digests as hex; the
 * text overloads hash the view's bytes as they stand, with no terminator.
 */
#include "Digest.h"

#include <openssl/evp.h>

namespace engine {
namespace {

// N must match the digest length of type, 16 for MD5 and 32 for SHA-256, because EVP_Digest writes
// that many bytes without being told how large out is.
template <std::size_t N>
std::array<std::uint8_t, N> Compute(const EVP_MD* type, const void* data, std::size_t size) {
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    EVP_Digest(data, size, out.data(), &length, type, nullptr);
    return out;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Digest::Md5Bytes Digest::Md5(std::span<const std::uint8_t> bytes) {
    return Compute<16>(EVP_md5(), bytes.data(), bytes.size());
}
Digest::Md5Bytes Digest::Md5(std::string_view text) { return Md5(AsBytes(text)); }
Digest::Sha256Bytes Digest::Sha256(std::span<const std::uint8_t> bytes) {
    return Compute<32>(EVP_sha256(), bytes.data(), bytes.size());
}
Digest::Sha256Bytes Digest::Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

std::string Digest::Hex(std::span<const std::uint8_t> bytes, Case letters) {
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    const char* digits = letters == Case::Upper ? kUpper : kLower;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high four bits go first: 0xA5 splits into 10 and 5, giving "a5" in lower case.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

}  // namespace engine
