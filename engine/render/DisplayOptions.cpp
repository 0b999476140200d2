/*
 * Parses the window size, dpi and safe area strictly: the text is split where needed, each part
 * must be a number from end to end, and a failure gives nullopt instead of a partial result.
 */
#include "DisplayOptions.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so without the end check "96px" would
    // pass as 96.
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // Empty parts are kept: "800x" gives "800" and "", and the empty one then fails as a
        // number.
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::pair<int, int>> DisplayOptions::ParseWindowSize(std::string_view text) {
    const auto parts = Split(text, 'x');
    if (parts.size() != 2) return std::nullopt;
    const auto w = ParseNumber<int>(parts[0]);
    const auto h = ParseNumber<int>(parts[1]);
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return std::pair{*w, *h};
}

std::optional<float> DisplayOptions::ParseDpi(std::string_view text) {
    const auto dpi = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan" as floats, and a NaN would slip through the comparison
    // with zero.
    if (!dpi || !std::isfinite(*dpi) || *dpi <= 0.0f) return std::nullopt;
    return dpi;
}

std::optional<Rect> DisplayOptions::ParseSafeArea(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 4) return std::nullopt;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = ParseNumber<float>(parts[static_cast<std::size_t>(i)]);
        if (!n || !std::isfinite(*n)) return std::nullopt;
        v[i] = *n;
    }
    // The corner may lie at zero, but the area needs a positive size.
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Rect(v[0], v[1], v[2], v[3]);
}

}  // namespace engine
