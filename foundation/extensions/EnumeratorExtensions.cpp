/*
 * Holds the parts of the class that need no template parameter, mostly helpers for the templates
 * in the header. ToEnum cuts its text with Split, cleans each piece with Trim and falls back to
 * ParseInteger when no name matches; SortByName orders by CompareTexts. The Log functions build
 * the messages for refused input and random picks.
 */
#include "foundation/extensions/EnumeratorExtensions.h"

#include <charconv>
#include <climits>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace {

// Bytes outside A to Z pass unchanged, so accented letters are not folded.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void EnumeratorExtensions::SetActiveToggles(const std::vector<engine::Toggle*>& toggles, bool on, bool notify) {
    for (engine::Toggle* toggle : toggles) {
        if (!toggle) continue;
        toggle->SetIsOn(on);
        if (notify) toggle->OnValueChanged().Invoke(on);
    }
}

int EnumeratorExtensions::CompareTexts(std::string_view a, std::string_view b) {
    const std::size_t shared = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const char x = FoldCase(a[i]);
        const char y = FoldCase(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // Length decides before case does, so "B" sorts before "ba". Zero is left for identical texts
    // alone.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: the first difference in case decides, lower case first.
    for (std::size_t i = 0; i < shared; ++i) {
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    }
    return 0;
}

// Gives one piece more than there are separators, so "a,,b" has an empty middle piece and an empty
// text gives one empty piece. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> EnumeratorExtensions::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

std::string_view EnumeratorExtensions::Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<long long> EnumeratorExtensions::ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The range spans signed and unsigned 32-bit values: -1 and 4294967295 pass, 4294967296 does
    // not.
    if (number < INT_MIN || number > static_cast<long long>(UINT_MAX)) return std::nullopt;
    return number;
}

void EnumeratorExtensions::LogUnknownName(std::string_view typeName, std::string_view text) {
    engine::Log::Error("ToEnum: '" + std::string(text) + "' names no value of " + std::string(typeName));
}

void EnumeratorExtensions::LogEmpty(std::string_view operation) {
    engine::Log::Error(std::string(operation) + ": nothing to pick from");
}

// JumpBy passes the index after wrapping: start 0 and step 7 in a list of 3 logs 4.
void EnumeratorExtensions::LogIndex(std::string_view operation, int index, std::size_t size) {
    engine::Log::Error(std::string(operation) + ": index " + std::to_string(index) + " outside a list of " +
                       std::to_string(size));
}

// The index counts within the shrinking pool, but the length is the full source's.
void EnumeratorExtensions::LogPick(int index, std::size_t sourceLength) {
    engine::Log::AppInfo("randomly picked element from index " + std::to_string(index) + " from array of length " +
                         std::to_string(sourceLength));
}
