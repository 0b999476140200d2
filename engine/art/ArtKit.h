#pragma once

// The art kit: every picture the app shows without shipping artwork. Sprites come from colour emoji
// (Noto Color Emoji), generated shapes (rounded rectangle, circle, star, ring), texts in a Debian font
// (DejaVu first, then the next font of the chain that opens), and decoded image files (PNG, JPEG).
// Each sprite is made once per world and cached; each has a name the app compares (the given name, or
// the emoji, the text, or the file's base name). Bad input (a missing file or font) gives nullptr and
// one log line per request kind and key, never a crash.
//
// It does not draw anything itself (SpriteRenderer and the UI do) and reads no switches.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "EmojiRasterizer.h"
#include "ShapeStyle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace engine {

class World;

class ArtKit {
public:
    static constexpr int kDefaultEmojiSize = 128;

    explicit ArtKit(World& world);
    // The current world's art kit.
    static ArtKit& Current();

    SpritePtr Emoji(std::string_view emoji, int pixelSize = kDefaultEmojiSize, std::string name = {});
    SpritePtr Shape(const ShapeStyle& style, std::string name = {});
    SpritePtr Text(std::string_view text, const TextStyle& style = {}, std::string name = {});
    SpritePtr Image(const std::filesystem::path& file, std::string name = {});

    // A sprite made earlier, by its name (nullptr when none).
    SpritePtr Find(std::string_view name) const;
    // Another emoji font (tests point it at a missing file).
    void SetEmojiFont(std::filesystem::path font);

private:
    SpritePtr Remember(const std::string& key, SpritePtr sprite);

    World& world_;
    std::unique_ptr<EmojiRasterizer> emoji_;
    std::unordered_map<std::string, SpritePtr> byKey_;  // nullptr remembers a failure
    std::unordered_map<std::string, SpritePtr> byName_;
};

}  // namespace engine
