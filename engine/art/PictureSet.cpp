/*
 * Reads an emoji drawing set once, on demand, and hands its pictures out as SVG documents. The
 * lookups call Load first, which fills three maps: drawings as raw slices of the kept text,
 * aliases, and code point keys with their names. A name then goes through Read, which lets Find
 * follow the aliases and only at that point decodes the one drawing's body and sides. When either
 * file cannot be read or parsed, Load leaves the maps empty and the lookups answer with empty
 * results.
 */
#include "PictureSet.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonSkimmer.h"
#include "engine/data/JsonText.h"

namespace engine {
namespace {

// The real icons.json is about 25 MB; anything far larger is not the set.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;
// Aliases point at parents; a loop in a damaged file must end.
constexpr int kMaxAliasDepth = 8;

// The whole file, or empty with `why` set.
std::string ReadText(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot read " + file.string();
        return {};
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileSize) {
        why = file.string() + " is too large";
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that will not open, or is shorter than its reported size, fails here. Callers go by
    // `why`, not by the text returned.
    if (!in) why = "cannot read " + file.string();
    return text;
}

// A member's value by key, or an empty view.
std::string_view ValueOf(const std::vector<JsonSkimmer::Member>& members, std::string_view key) {
    for (const auto& m : members) {
        if (m.key == key) return m.value;
    }
    return {};
}

// Accepts sides from 1 to 100000: 128 passes, while 0, -5 or something that is no number gives
// `fallback`. This keeps the sides handed out by Read positive, so callers can divide by them.
int Side(std::string_view value, int fallback) {
    const auto side = JsonSkimmer::Number(value);
    return side && *side >= 1 && *side <= 100000 ? static_cast<int>(*side) : fallback;
}

}  // namespace

std::filesystem::path PictureSet::DefaultFolder() {
    // A variable set to an empty string counts as unset.
    if (const char* setting = std::getenv("MERROWIN_EMOJI_SVG_DIR"); setting && *setting) return setting;
#ifdef MERROWIN_EMOJI_SVG_DIR
    return MERROWIN_EMOJI_SVG_DIR;
#else
    return {};
#endif
}

bool PictureSet::Available() {
    Load();
    return !drawings_.empty();
}

void PictureSet::Load() {
    if (loaded_) return;
    // Set before anything can fail, so a bad set is read and logged once and not again at each
    // lookup.
    loaded_ = true;
    std::string why;
    std::string chars;
    if (folder_.empty()) {
        why = "the build was given no folder";
    } else {
        // Read into the member, not a local: drawings_ will hold views into this buffer, so it
        // must stay unchanged once they are stored.
        text_ = ReadText(folder_ / "icons.json", why);
        if (why.empty()) chars = ReadText(folder_ / "chars.json", why);
    }
    // The drawings file is skimmed: parsing all of its 25 MB would hold up the first picture of every run.
    std::optional<std::vector<JsonSkimmer::Member>> top;
    std::optional<std::vector<JsonSkimmer::Member>> icons;
    if (why.empty()) {
        top = JsonSkimmer::Members(text_);
        if (top) icons = JsonSkimmer::Members(ValueOf(*top, "icons"));
        if (!icons) why = (folder_ / "icons.json").string() + " is damaged or has no icons";
    }
    // Stays null when the text is nested too deeply, and the parser is told not to throw, so both
    // failures end in the one is_object test below.
    nlohmann::json map;
    if (why.empty() && JsonText::TextDepth(chars) <= JsonText::kDefaultMaxDepth)
        map = nlohmann::json::parse(chars, nullptr, false);
    if (why.empty() && !map.is_object()) why = (folder_ / "chars.json").string() + " is damaged";
    if (!why.empty()) {
        Log::Warning("art: no emoji pictures (" + why +
                     "; tools/install-deps.sh fetches them), drawing the emoji font instead");
        // Gives up the large text; no view into it has been stored yet.
        text_.clear();
        return;
    }
    width_ = Side(ValueOf(*top, "width"), 16);
    height_ = Side(ValueOf(*top, "height"), 16);
    // Each drawing's own object is read when it is asked for.
    for (const auto& [name, value] : *icons) {
        if (!value.empty() && value.front() == '{') drawings_[name] = value;
    }
    if (const auto aliases = JsonSkimmer::Members(ValueOf(*top, "aliases"))) {
        for (const auto& [name, value] : *aliases) {
            const auto alias = JsonSkimmer::Members(value);
            if (auto parent = alias ? JsonSkimmer::String(ValueOf(*alias, "parent")) : std::nullopt)
                aliases_[name] = std::move(*parent);
        }
    }
    for (const auto& [key, name] : map.items()) {
        if (name.is_string()) chars_[key] = name;
    }
    if (drawings_.empty())
        Log::Warning("art: " + (folder_ / "icons.json").string() +
                     " holds no drawings, drawing the emoji font instead");
}

std::string_view PictureSet::Find(std::string_view name) const {
    std::string current(name);
    // A drawing wins over an alias of the same name. With a -> b -> c and a drawing for c, the
    // third pass returns it; a -> b -> a runs out of passes and gives an empty view.
    for (int depth = 0; depth <= kMaxAliasDepth; ++depth) {
        if (const auto it = drawings_.find(current); it != drawings_.end()) return it->second;
        const auto alias = aliases_.find(current);
        if (alias == aliases_.end()) return {};
        current = alias->second;
    }
    return {};
}

// Decodes the body afresh at each call. A drawing without a body counts as missing, and one
// without usable sides takes those of the set.
std::optional<PictureSet::Drawing> PictureSet::Read(std::string_view name) const {
    const std::string_view object = Find(name);
    const auto icon = object.empty() ? std::nullopt : JsonSkimmer::Members(object);
    auto body = icon ? JsonSkimmer::String(ValueOf(*icon, "body")) : std::nullopt;
    if (!body) return std::nullopt;
    return Drawing{std::move(*body), Side(ValueOf(*icon, "width"), width_), Side(ValueOf(*icon, "height"), height_)};
}

std::string PictureSet::CodePointKey(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length of the sequence; a stray continuation
        // byte gives 0 and so an empty key.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return {};
        // Keeps the payload bits of the lead byte. F0 9F A7 91 starts as 0, then grows to 1f, 7e7
        // and 1f9d1.
        std::uint32_t cp = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return {};
            cp = (cp << 6) | (next & 0x3Fu);
        }
        i += static_cast<std::size_t>(length);
        if (cp == 0xFE0E || cp == 0xFE0F) continue;
        char hex[16];
        std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(cp));
        if (!key.empty()) key += '-';
        key += hex;
    }
    return key;
}

std::string PictureSet::NameFor(std::string_view emoji) {
    Load();
    const auto it = chars_.find(CodePointKey(emoji));
    return it == chars_.end() ? std::string() : it->second;
}

// An existing picture has sides of at least 1, so 0 x 0 can only mean that there is none; rule
// that out before dividing.
std::pair<int, int> PictureSet::SizeOf(std::string_view name) {
    Load();
    const auto drawing = Read(name);
    return drawing ? std::pair{drawing->width, drawing->height} : std::pair{0, 0};
}

std::string PictureSet::Svg(std::string_view name) {
    Load();
    const auto drawing = Read(name);
    if (!drawing) return {};
    const std::string w = std::to_string(drawing->width);
    const std::string h = std::to_string(drawing->height);
    // The size and the view box use the same numbers, so one unit of the drawing is one unit of
    // the document. The xlink prefix is declared because a body using xlink:href would otherwise
    // not be well-formed.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + w +
           "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">" + drawing->body + "</svg>";
}

}  // namespace engine
