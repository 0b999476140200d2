/*
 * Splits dotted version text into whole numbers and orders such lists part by part.
 */
#include "main_menu/parent_area/VersionNumber.h"

#include <algorithm>
#include <charconv>

std::optional<std::vector<int>> VersionNumber::Parse(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Parsing must use up the whole part, so "2b" fails; "1." and "1..2" fail on an empty
        // part, and a number too large for int reports an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::string VersionNumber::FromFloat(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

int VersionNumber::Compare(const std::vector<int>& a, const std::vector<int>& b) {
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        // 1.2 against 1.2.1 is settled at the third part, where the missing one counts as 0: 0 < 1
        // gives -1.
        const int left = i < a.size() ? a[i] : 0;
        const int right = i < b.size() ? b[i] : 0;
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}
