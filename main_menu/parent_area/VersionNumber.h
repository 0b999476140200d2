#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A dotted version ("1.19") compared part by part, so 1.19 comes after 1.2 and 1.2 equals 1.2.0. The update
// notices do not use it: they read versions as decimal numbers, as the remote setting is one.
class VersionNumber {
public:
    // The parts of the text; nothing when it is empty or any part is not a plain number.
    static std::optional<std::vector<int>> Parse(std::string_view text);
    // The remote settings keep the version as a float: its shortest text (1.2f gives "1.2").
    static std::string FromFloat(float value);
    // Below zero, zero or above zero as a is older, the same or newer than b; missing parts count as 0.
    static int Compare(const std::vector<int>& a, const std::vector<int>& b);
};
