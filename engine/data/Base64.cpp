/*
 * Wraps OpenSSL's block encoder and decoder: it sizes the buffers they write to, trims the surplus
 * they leave, and checks the text itself before decoding.
 */
#include "Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes becomes 4 characters, plus one place for the NUL that
    // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9, cut to 8 below.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(std::max(length, 0)));
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock accepts blanks and stray padding; only the strict form is wanted here.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) return std::nullopt;
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) return out;
    const int length =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The decoder counts padding as zero bytes in its length, so they come off here: "TQ==" yields
    // 3 bytes, less 2, leaving 1.
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

}  // namespace engine
