#include "PictureSet.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

namespace engine {
namespace {

// The real icons.json is about 25 MB; anything far larger is not the set.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;
// Aliases point at parents; a loop in a damaged file must end.
constexpr int kMaxAliasDepth = 8;

// The parsed file, or a discarded value with `why` set.
nlohmann::json ReadJson(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot read " + file.string();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (size > kMaxFileSize) {
        why = file.string() + " is too large";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in || JsonText::TextDepth(text) > JsonText::kDefaultMaxDepth) {
        why = file.string() + " is damaged";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) why = file.string() + " is damaged";
    return value;
}

int Side(const nlohmann::json& icon, const char* key, int fallback) {
    const auto it = icon.find(key);
    if (it == icon.end() || !it->is_number()) return fallback;
    const double side = it->get<double>();
    return side >= 1 && side <= 100000 ? static_cast<int>(side) : fallback;
}

}  // namespace

std::filesystem::path PictureSet::DefaultFolder() {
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
    loaded_ = true;
    std::string why;
    nlohmann::json icons;
    nlohmann::json chars;
    if (folder_.empty()) {
        why = "the build was given no folder";
    } else {
        icons = ReadJson(folder_ / "icons.json", why);
        if (why.empty()) chars = ReadJson(folder_ / "chars.json", why);
    }
    if (why.empty() && !(icons.contains("icons") && icons["icons"].is_object())) why = (folder_ / "icons.json").string() + " has no icons";
    if (!why.empty()) {
        Log::Warning("art: no emoji pictures (" + why + "; tools/install-deps.sh fetches them), drawing the emoji font instead");
        return;
    }
    const int width = Side(icons, "width", 16);
    const int height = Side(icons, "height", 16);
    for (auto& [name, icon] : icons["icons"].items()) {
        if (!icon.is_object() || !icon.contains("body") || !icon["body"].is_string()) continue;
        drawings_[name] = Drawing{std::move(icon["body"].get_ref<std::string&>()), Side(icon, "width", width), Side(icon, "height", height)};
    }
    if (const auto it = icons.find("aliases"); it != icons.end() && it->is_object()) {
        for (const auto& [name, alias] : it->items()) {
            if (alias.is_object() && alias.contains("parent") && alias["parent"].is_string()) aliases_[name] = alias["parent"];
        }
    }
    for (const auto& [key, name] : chars.items()) {
        if (name.is_string()) chars_[key] = name;
    }
    if (drawings_.empty()) Log::Warning("art: " + (folder_ / "icons.json").string() + " holds no drawings, drawing the emoji font instead");
}

const PictureSet::Drawing* PictureSet::Find(std::string_view name) const {
    std::string current(name);
    for (int depth = 0; depth <= kMaxAliasDepth; ++depth) {
        if (const auto it = drawings_.find(current); it != drawings_.end()) return &it->second;
        const auto alias = aliases_.find(current);
        if (alias == aliases_.end()) return nullptr;
        current = alias->second;
    }
    return nullptr;
}

std::string PictureSet::CodePointKey(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return {};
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

bool PictureSet::Has(std::string_view name) {
    Load();
    return Find(name) != nullptr;
}

std::pair<int, int> PictureSet::SizeOf(std::string_view name) {
    Load();
    const Drawing* drawing = Find(name);
    return drawing ? std::pair{drawing->width, drawing->height} : std::pair{0, 0};
}

std::string PictureSet::Svg(std::string_view name) {
    Load();
    const Drawing* drawing = Find(name);
    if (!drawing) return {};
    const std::string w = std::to_string(drawing->width);
    const std::string h = std::to_string(drawing->height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">" + drawing->body + "</svg>";
}

}  // namespace engine
