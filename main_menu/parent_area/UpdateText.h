#pragma once

#include <string>
#include <string_view>

// The update popup's remote message with its escapes turned into characters, line by line.
class UpdateText {
public:
    // "\n", "\t", "\r", "\f", "\v", "\a", "\e" and "\uXXXX" become their characters, a backslash before any
    // other character gives that character. The text is remote, so a malformed escape (a backslash at the
    // end, "\u" without four hex digits, half a surrogate pair) stays as it is written.
    static std::string DecodeUnicode(std::string_view text);
};
