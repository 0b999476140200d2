#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// A skeletal figure's skin: which sprite each part shows by default, and the sprites of its named
// attachments ("eyes" / "closed"). Skins mix: adding one skin to another takes its entries over the ones
// already there, so a base skin plus an outfit skin shows the outfit wherever it has a sprite.
class FigureSkin {
public:
    FigureSkin() = default;
    explicit FigureSkin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // The part's default sprite; with an attachment name, that attachment's sprite.
    FigureSkin& Set(std::string part, SpritePtr sprite) { return Set(std::move(part), {}, std::move(sprite)); }
    FigureSkin& Set(std::string part, std::string attachment, SpritePtr sprite);
    // nullptr when the skin has nothing for the part (or attachment).
    SpritePtr Find(std::string_view part, std::string_view attachment = {}) const;
    bool Has(std::string_view part, std::string_view attachment = {}) const;
    bool Empty() const { return entries_.empty(); }
    // Parts the skin gives a default sprite.
    std::vector<std::string> Parts() const;

    void AddSkin(const FigureSkin& other);
    // A new skin holding `skins` in order, later ones winning.
    static FigureSkin Combine(std::string name, const std::vector<const FigureSkin*>& skins);

private:
    static std::string Key(std::string_view part, std::string_view attachment);

    std::string name_;
    std::map<std::string, SpritePtr, std::less<>> entries_;
};

}  // namespace engine
