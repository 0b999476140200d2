/*
 * Checks and escapes link text by plain ASCII rules, the same in every locale. IsWebLink builds on
 * Scheme, and a malformed link gives false or an empty text. PercentEncode stands apart and works
 * byte by byte.
 */
#include "UrlText.h"

#include <algorithm>

namespace platform {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string UrlText::Scheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A leading colon would mean an empty scheme, and "1a:" fails because the first character has
    // to be a letter.
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
        scheme.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return scheme;
}

bool UrlText::IsWebLink(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

std::string UrlText::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        if (IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded.push_back(c);
        } else {
            // A plain char may be negative and would index outside kHex; as unsigned, 0xE9 gives
            // "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0x0f]};
        }
    }
    return encoded;
}

}  // namespace platform
