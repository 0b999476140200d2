#include "main_menu/parent_area/UpdateText.h"

#include <optional>

namespace {

// Needs exactly four digits, in either case: "00e9" shifts in four bits at a time and gives 0xE9.
// The length is checked first, so the loop never reads past the text.
std::optional<char32_t> Hex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= char32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= char32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= char32_t(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return value;
}

// U+00E9 takes the two-byte branch: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

char Simple(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        case 'a':
            return '\a';
        case 'e':
            return '\x1B';
        default:
            return c;
    }
}

}  // namespace

std::string UpdateText::DecodeUnicode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            ++i;
            continue;
        }
        const char kind = text[i + 1];
        if (kind != 'u') {
            // A line feed after the backslash ends the piece: the backslash stays, as it was written.
            if (kind == '\n') {
                out += c;
                ++i;
                continue;
            }
            out += Simple(kind);
            i += 2;
            continue;
        }
        const auto unit = Hex4(text, i + 2);
        // A low surrogate is valid only as the second half of a pair, and the pair branch below
        // consumes it there.
        if (!unit || IsLowSurrogate(*unit)) {
            out += c;
            ++i;
            continue;
        }
        if (!IsHighSurrogate(*unit)) {
            AppendUtf8(out, *unit);
            i += 6;
            continue;
        }
        // The bound covers just the next backslash and 'u'; Hex4 checks for the four digits
        // itself.
        const bool pairFollows = i + 8 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u';
        const auto low = pairFollows ? Hex4(text, i + 8) : std::nullopt;
        if (!low || !IsLowSurrogate(*low)) {
            out += c;
            ++i;
            continue;
        }
        AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        i += 12;
    }
    return out;
}
