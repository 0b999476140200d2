/*
 * Splits tagged UI text into runs that each have a single style. Parse walks the string once and
 * hands each '<' to ReadTag; an accepted opening tag saves the current style on a stack and
 * changes it, a matching closing tag restores the saved one, and anything else is copied out
 * character by character. Strip joins the text of those runs, so both agree on what counts as a
 * tag. ParseColor can also be called on its own, and no state outlives a call.
 */
#include "RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lower case, since ParseColor lowers its input before an exact compare. The 16 must
// match the entries: spare slots would have empty names, which an empty value would match.
constexpr std::array<NamedColor, 16> kNamedColors{{
    {"aqua", {0, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.922f, 0.016f, 1}},
}};

// Gives 0 to 15, or -1 for a non-hex character. The cast matters because tolower is undefined for
// negative char values.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

enum class Tag { Color, Bold, Italic, Size };

struct Parsed {
    Tag tag;
    bool closing;
    std::string_view value;
};

// A tag at the start of `text` ("<...>"), or false.
bool ReadTag(std::string_view text, Parsed& out, std::size_t& length) {
    // The first '>' ends the tag even inside quotes, so a quoted value cannot hold one.
    const std::size_t end = text.find('>');
    if (text.empty() || text[0] != '<' || end == std::string_view::npos) return false;
    std::string_view body = text.substr(1, end - 1);
    out.closing = !body.empty() && body[0] == '/';
    if (out.closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    out.value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    // Quotes go only as a matching pair; the size check keeps a lone quote from counting as both
    // ends.
    if (out.value.size() >= 2 && (out.value.front() == '"' || out.value.front() == '\'') &&
        out.value.back() == out.value.front()) {
        out.value = out.value.substr(1, out.value.size() - 2);
    }
    if (name == "color") {
        out.tag = Tag::Color;
    } else if (name == "b") {
        out.tag = Tag::Bold;
    } else if (name == "i") {
        out.tag = Tag::Italic;
    } else if (name == "size") {
        out.tag = Tag::Size;
    } else {
        return false;
    }
    // Opening color and size need a value; the others take none. Closing tags take none.
    const bool needsValue = !out.closing && (out.tag == Tag::Color || out.tag == Tag::Size);
    // Rejects a missing value and an unwanted one alike: "<color>" compares true with true,
    // "<b=1>" false with false.
    if (needsValue == out.value.empty()) return false;
    length = end + 1;
    return true;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        std::array<int, 8> digits{};
        for (std::size_t i = 0; i < hex.size() && i < digits.size(); ++i) {
            digits[i] = Hex(hex[i]);
            if (digits[i] < 0) return false;
        }
        // Two digits make one byte: "80" gives 128 / 255, about 0.502. A single digit counts as
        // doubled, so "8" gives 8 * 17 = 136, the same as "88".
        auto pair = [&](std::size_t i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
        auto single = [&](std::size_t i) { return digits[i] * 17 / 255.0f; };
        switch (hex.size()) {
            case 3:
                out = {single(0), single(1), single(2), 1.0f};
                return true;
            case 4:
                out = {single(0), single(1), single(2), single(3)};
                return true;
            case 6:
                out = {pair(0), pair(2), pair(4), 1.0f};
                return true;
            case 8:
                out = {pair(0), pair(2), pair(4), pair(6)};
                return true;
            default:
                return false;
        }
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "gray") lower = "grey";
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Run& base) {
    std::vector<Run> runs;
    std::vector<std::pair<Tag, Run>> open;  // each open tag with the style it replaced
    Run current = base;
    current.text.clear();
    // Must run before the style changes, or text already gathered would take the new style.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        Parsed tag{};
        std::size_t length = 0;
        if (text[i] == '<' && ReadTag(text.substr(i), tag, length)) {
            bool applied = false;
            if (tag.closing) {
                // Only the innermost open tag can close: in "<b><i>x</b>" the "</b>" stays as text
                // because italic is on top.
                if (!open.empty() && open.back().first == tag.tag) {
                    flush();
                    const std::string pending = std::move(current.text);
                    current = open.back().second;
                    current.text = pending;
                    open.pop_back();
                    applied = true;
                }
            } else {
                // Built aside so that a tag with a bad value leaves the current style untouched.
                Run next = current;
                next.text.clear();
                switch (tag.tag) {
                    case Tag::Color:
                        applied = ParseColor(tag.value, next.color);
                        break;
                    case Tag::Bold:
                        next.bold = applied = true;
                        break;
                    case Tag::Italic:
                        next.italic = applied = true;
                        break;
                    case Tag::Size: {
                        int size = 0;
                        const auto [end, error] =
                            std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
                        // The whole value must be a positive int: "12px" stops at 'p' and fails,
                        // as do 0 and a number too large for int.
                        applied = error == std::errc{} && end == tag.value.data() + tag.value.size() && size > 0;
                        next.size = size;
                        break;
                    }
                }
                if (applied) {
                    flush();
                    Run saved = current;
                    saved.text.clear();
                    open.emplace_back(tag.tag, saved);
                    current = next;
                }
            }
            if (applied) {
                i += length;
                continue;
            }
        }
        // Copies one character only, so a real tag later in rejected text is still found: "<x<b>"
        // yields "<x" and then bold.
        current.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text, Run{})) out += run.text;
    return out;
}

}  // namespace engine
