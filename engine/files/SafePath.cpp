#include "SafePath.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodeOnce(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool HasParentSegment(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (text.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool PlainFormIsSafe(std::string_view text) {
    if (!text.empty() && text.front() == '/') return false;
    if (text.find('\\') != std::string_view::npos || text.find('\0') != std::string_view::npos) return false;
    return !HasParentSegment(text);
}

}  // namespace

bool SafePath::IsSafeName(std::string_view name) {
    if (!PlainFormIsSafe(name)) return false;
    // Whoever decodes the name later (a server, a URL helper) must not find an escape in it either, and an
    // encoded separator would turn one segment into two.
    const auto slashes = std::count(name.begin(), name.end(), '/');
    std::string decoded(name);
    for (int round = 0; round < 4; ++round) {
        std::string next = DecodeOnce(decoded);
        if (next == decoded) break;
        if (!PlainFormIsSafe(next) || std::count(next.begin(), next.end(), '/') != slashes) return false;
        decoded = std::move(next);
    }
    return decoded.find('%') == std::string::npos || DecodeOnce(decoded) == decoded;
}

std::string SafePath::PercentDecode(std::string_view text) { return DecodeOnce(text); }

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& base, std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    const std::filesystem::path normal = base.lexically_normal();
    // The working folder (".") is dropped once a name is normalised onto it, so names join it as the empty base.
    const std::filesystem::path root = normal == "." ? std::filesystem::path() : normal;
    std::filesystem::path joined = (root / std::filesystem::path(std::string(name))).lexically_normal();
    // Belt and braces: the normalised result must still start with every element of the base.
    const auto rootEnd = std::mismatch(root.begin(), root.end(), joined.begin(), joined.end()).first;
    if (rootEnd != root.end() && !rootEnd->empty()) return std::nullopt;
    if (!joined.empty() && joined.filename().empty()) joined = joined.parent_path();
    return joined.empty() ? normal : joined;
}

}  // namespace engine
