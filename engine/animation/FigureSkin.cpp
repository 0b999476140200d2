/*
 * Stores a skin's sprites in one sorted map whose text keys join part and attachment, so default
 * sprites and attachments share the same lookup, mixing and replacement code.
 */
#include "FigureSkin.h"

namespace engine {

// '\n' cannot appear in an object's name as scenes write them, so it separates part and attachment.
std::string FigureSkin::Key(std::string_view part, std::string_view attachment) {
    // Part "eyes" with attachment "closed" becomes the two words joined by a newline; with no
    // attachment the key is just "eyes", which is the part's default sprite.
    std::string key(part);
    if (!attachment.empty()) {
        key += '\n';
        key += attachment;
    }
    return key;
}

FigureSkin& FigureSkin::Set(std::string part, std::string attachment, SpritePtr sprite) {
    entries_[Key(part, attachment)] = std::move(sprite);
    return *this;
}

SpritePtr FigureSkin::Find(std::string_view part, std::string_view attachment) const {
    // An entry holding a null sprite and a missing entry both give nullptr here; Has tells them
    // apart.
    auto it = entries_.find(Key(part, attachment));
    return it == entries_.end() ? nullptr : it->second;
}

bool FigureSkin::Has(std::string_view part, std::string_view attachment) const {
    return entries_.find(Key(part, attachment)) != entries_.end();
}

std::vector<std::string> FigureSkin::Parts() const {
    std::vector<std::string> parts;
    for (const auto& [key, sprite] : entries_) {
        // A key without the separator is a default sprite, so a part that has only attachments is
        // not listed.
        if (key.find('\n') == std::string::npos) parts.push_back(key);
    }
    return parts;
}

void FigureSkin::AddSkin(const FigureSkin& other) {
    for (const auto& [key, sprite] : other.entries_) entries_[key] = sprite;
}

FigureSkin FigureSkin::Combine(std::string name, const std::vector<const FigureSkin*>& skins) {
    FigureSkin mixed(std::move(name));
    for (const FigureSkin* skin : skins) {
        // Null skins are skipped, so callers may pass failed lookups along.
        if (skin) mixed.AddSkin(*skin);
    }
    return mixed;
}

}  // namespace engine
