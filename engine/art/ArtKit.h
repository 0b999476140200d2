#pragma once

// The art kit: every picture the app shows without shipping artwork. Sprites come from the Noto Emoji
// drawings (vector, drawn at the size asked for, also as line art, silhouettes and tinted copies; the
// Noto Color Emoji font where a drawing is missing), generated shapes (rounded rectangle, circle, star,
// ring), texts in a Debian font (Andika first, then the next font of the chain that opens), and decoded
// image files (PNG, JPEG).
// Each sprite is made once per world and cached; each has a name the app compares (the given name, or
// the emoji, the text, or the file's base name). The cache keeps up to a budget of pictures nothing else holds:
// after each scene load, those used least recently go first, never one asked for since the load before. Bad input (a
// missing file, font or drawing, a damaged drawing, a size outside 1..4096) gives nullptr and one log line per request
// kind and key, never a crash.
//
// It does not draw anything itself (SpriteRenderer and the UI do) and reads no switches.

#include <filesystem>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "EmojiRasterizer.h"
#include "PictureForm.h"
#include "PictureRasterizer.h"
#include "ShapeStyle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace engine {

class World;

class ArtKit {
public:
    static constexpr int kDefaultEmojiSize = 128;
    // The pixels of pictures nothing but the cache holds that it keeps across scene loads.
    static constexpr std::size_t kDefaultCacheBudget = std::size_t{48} << 20;

    static constexpr int kPageWidth = 1024;
    static constexpr int kPageHeight = 768;

    explicit ArtKit(World& world);
    // The current world's art kit.
    static ArtKit& Current();

    // The emoji's drawing, pixelSize square; the emoji font's glyph where the set has none.
    SpritePtr Emoji(std::string_view emoji, int pixelSize = kDefaultEmojiSize, std::string name = {});
    // A drawing of the set by its name ("red-apple"), pixelSize square, in the given form.
    SpritePtr Picture(std::string_view picture, int pixelSize = kDefaultEmojiSize, const PictureForm& form = {},
                      std::string name = {});
    // The drawing as line art in the middle of a white page, `margin` pixels free around it.
    SpritePtr LineArtPage(std::string_view picture, float lineWidth = 4.0f, int margin = 48, int width = kPageWidth,
                          int height = kPageHeight, std::string name = {});
    SpritePtr Shape(const ShapeStyle& style, std::string name = {});
    SpritePtr Text(std::string_view text, const TextStyle& style = {}, std::string name = {});
    SpritePtr Image(const std::filesystem::path& file, std::string name = {});

    // A sprite made earlier, by its name (nullptr when none).
    SpritePtr Find(std::string_view name) const;
    // Another emoji font (tests point it at a missing file).
    void SetEmojiFont(std::filesystem::path font);
    // Another picture set folder (tests point it at a fixture or a missing folder).
    void SetPictureSet(std::filesystem::path folder);
    // Whether the set of drawings is there (loads it).
    bool HasPictures();
    void SetCacheBudget(std::size_t bytes) { cacheBudget_ = bytes; }

private:
    struct Entry {
        SpritePtr sprite;     // nullptr remembers a failure
        std::uint64_t stamp;  // the scene-load count seen when it was last asked for
    };

    // The sprite made for `key` (marked as used), or nothing when it was never asked for.
    std::optional<SpritePtr> Cached(const std::string& key);
    // After a scene load, lets go of what is over the budget.
    void NoteSceneLoads();
    void Trim();
    SpritePtr Remember(const std::string& key, SpritePtr sprite);
    SpritePtr Drawn(const std::string& key, std::string_view picture, int width, int height, const PictureForm& form,
                    int margin, std::string name);

    World& world_;
    std::unique_ptr<EmojiRasterizer> emoji_;
    std::unique_ptr<PictureRasterizer> pictures_;
    std::unordered_map<std::string, Entry> byKey_;
    std::unordered_map<std::string, SpritePtr> byName_;
    std::size_t cacheBudget_ = kDefaultCacheBudget;
    std::uint64_t stamp_ = 0;
    int seenLoads_ = -1;
};

}  // namespace engine
