/*
 * Walks JSON text with a single index and cuts an object into its top-level members. Members
 * decodes each key, lets SkipValue move the index past the value and keeps that stretch as a view,
 * so the skimmed text must outlive the result. String and Number turn such a stretch into a value
 * on request.
 */
#include "JsonSkimmer.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view text, std::size_t& i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
}

// Past the string that starts at `i` (on its opening quote); false when it does not end.
bool SkipString(std::string_view text, std::size_t& i) {
    // memchr to each quote, then count the backslashes before it: an odd number escapes it.
    for (std::size_t from = i + 1; from < text.size();) {
        const void* hit = std::memchr(text.data() + from, '"', text.size() - from);
        if (!hit) return false;
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        // In "a\"b" the quote at index 3 follows one backslash and is passed over; the one at 5
        // follows none, so the index ends at 6. The count stops short of the opening quote.
        std::size_t slashes = 0;
        while (quote - slashes > i + 1 && text[quote - slashes - 1] == '\\') ++slashes;
        from = quote + 1;
        if (slashes % 2 == 0) {
            i = from;
            return true;
        }
    }
    return false;
}

// Past the value that starts at `i`; false when it is cut short, unbalanced or too deep.
bool SkipValue(std::string_view text, std::size_t& i) {
    if (i >= text.size()) return false;
    const char first = text[i];
    if (first == '"') return SkipString(text, i);
    if (first != '{' && first != '[') {
        // A number or bare word runs to the next comma, closing bracket or space. Its spelling is
        // not checked, but an empty run, as in {"a":,}, fails.
        const std::size_t begin = i;
        while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !IsSpace(text[i])) ++i;
        return i > begin;
    }
    std::string open;  // the brackets still open, innermost last
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            // Strings are jumped over whole, so a bracket inside one does not count: ["]"] ends at
            // its last character.
            if (!SkipString(text, i)) return false;
            continue;
        }
        if (c == '{' || c == '[') {
            // Tested before the push, so 64 open brackets pass and a 65th fails. The object given
            // to Members is not counted.
            if (static_cast<int>(open.size()) >= JsonSkimmer::kMaxDepth) return false;
            open += c;
        } else if (c == '}' || c == ']') {
            if (open.empty() || open.back() != (c == '}' ? '{' : '[')) return false;
            open.pop_back();
            if (open.empty()) {
                ++i;
                return true;
            }
        }
        ++i;
    }
    return false;
}

}  // namespace

std::optional<std::vector<JsonSkimmer::Member>> JsonSkimmer::Members(std::string_view object) {
    std::size_t i = 0;
    SkipSpace(object, i);
    if (i >= object.size() || object[i] != '{') return std::nullopt;
    ++i;
    std::vector<Member> members;
    SkipSpace(object, i);
    // The empty object is settled here because the loop insists on a key, which also makes a comma
    // before the closing brace give nullopt.
    if (i < object.size() && object[i] == '}') return members;
    while (true) {
        SkipSpace(object, i);
        if (i >= object.size() || object[i] != '"') return std::nullopt;
        const std::size_t keyBegin = i;
        if (!SkipString(object, i)) return std::nullopt;
        auto key = String(object.substr(keyBegin, i - keyBegin));
        if (!key) return std::nullopt;
        SkipSpace(object, i);
        if (i >= object.size() || object[i] != ':') return std::nullopt;
        ++i;
        SkipSpace(object, i);
        const std::size_t valueBegin = i;
        if (!SkipValue(object, i)) return std::nullopt;
        // A repeated key is kept each time, in text order.
        members.push_back({std::move(*key), object.substr(valueBegin, i - valueBegin)});
        SkipSpace(object, i);
        if (i >= object.size()) return std::nullopt;
        if (object[i] == '}') return members;
        if (object[i] != ',') return std::nullopt;
        ++i;
    }
}

std::optional<std::string> JsonSkimmer::String(std::string_view value) {
    if (value.empty() || value.front() != '"') return std::nullopt;
    // Plain strings need no parser.
    if (value.size() >= 2 && value.back() == '"' &&
        value.substr(1, value.size() - 2).find_first_of("\\\"") == std::string_view::npos) {
        return std::string(value.substr(1, value.size() - 2));
    }
    // With exceptions off, malformed text gives a discarded value, which is not a string.
    const auto parsed = nlohmann::json::parse(value, nullptr, false);
    if (!parsed.is_string()) return std::nullopt;
    return parsed.get<std::string>();
}

std::optional<double> JsonSkimmer::Number(std::string_view value) {
    if (value.empty() || value.size() > 64) return std::nullopt;
    const auto parsed = nlohmann::json::parse(value, nullptr, false);
    if (!parsed.is_number()) return std::nullopt;
    return parsed.get<double>();
}

}  // namespace engine
