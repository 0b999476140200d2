/*
 * Makes sprites from emoji, vector pictures, shapes, texts and image files, and caches them. Each
 * maker builds a key from its arguments and asks Cached; on a miss it renders and passes the
 * outcome to Remember, which files it by key and by sprite name. Scene loads are noticed inside
 * Cached, so trimming happens at the first request after a load and not during the load itself.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ShapeRasterizer.h"
#include "SvgRasterizer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Indexed by the number of ShapeStyle::kind, so the order here must follow that enum.
constexpr const char* kShapeNames[] = {"RoundedRectangle", "Circle", "Star", "Ring"};

// Two hex digits per channel, so opaque red gives "ff0000ff". Colours that convert to the same
// Color32 share a key.
std::string ColorKey(const Color& c) {
    const Color32 b = Color32::From(c);
    char text[16];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", b.r, b.g, b.b, b.a);
    return text;
}

std::string ShapeKey(const ShapeStyle& s) {
    return std::string(kShapeNames[static_cast<int>(s.kind)]) + "_" + std::to_string(s.width) + "x" +
           std::to_string(s.height) + "_" + ColorKey(s.fill) + "_" + ColorKey(s.outline) + "_" +
           std::to_string(s.outlineWidth) + "_" + std::to_string(s.cornerRadius) + "_" + std::to_string(s.points) +
           "_" + std::to_string(s.innerRatio);
}

// The width is written with six decimals, so line art of width 3 on white ends in "_3.000000o".
// Widths that differ by less than that share a key.
std::string FormKey(const PictureForm& f) {
    return std::to_string(static_cast<int>(f.kind)) + ColorKey(f.color) + "_" + std::to_string(f.lineWidth) +
           (f.transparent ? "t" : "o");
}

}  // namespace

ArtKit::ArtKit(World& world)
    : world_(world), emoji_(std::make_unique<EmojiRasterizer>()), pictures_(std::make_unique<PictureRasterizer>()) {}

ArtKit& ArtKit::Current() { return World::Current()->Service<ArtKit>(); }

// Remembered failures go along with the sprites, so the next request tries the new font.
void ArtKit::SetEmojiFont(std::filesystem::path font) {
    emoji_ = std::make_unique<EmojiRasterizer>(std::move(font));
    std::erase_if(byKey_, [](const auto& entry) { return entry.first.starts_with("emoji:"); });
}

// Emoji entries must go too, because Emoji prefers a drawing from this set over the font.
void ArtKit::SetPictureSet(std::filesystem::path folder) {
    pictures_ = std::make_unique<PictureRasterizer>(std::move(folder));
    std::erase_if(byKey_, [](const auto& entry) {
        return entry.first.starts_with("emoji:") || entry.first.starts_with("picture:");
    });
}

bool ArtKit::HasPictures() { return pictures_->Set().Available(); }

// The two kinds of nothing differ: nullopt means the key is not in the cache, while a contained
// nullptr is a remembered failure. Callers must therefore test the optional, not the sprite. Scene
// loads are handled before the lookup, since trimming may erase entries and the one found must get
// the new stamp.
std::optional<SpritePtr> ArtKit::Cached(const std::string& key) {
    NoteSceneLoads();
    const auto it = byKey_.find(key);
    if (it == byKey_.end()) return std::nullopt;
    it->second.stamp = stamp_;
    return it->second.sprite;
}

// Several loads between two requests raise the stamp once: going from 3 to 5 loads adds 1. The
// count seen starts at -1, so the very first request also raises it, with the cache still empty.
void ArtKit::NoteSceneLoads() {
    const SceneManager* scenes = world_.FindService<SceneManager>();
    const int loads = scenes ? scenes->LoadCount() : 0;
    if (loads == seenLoads_) return;
    seenLoads_ = loads;
    ++stamp_;
    Trim();
}

// Collects the sprites nobody outside holds, then drops the oldest until the rest fits the budget.
// At stamp 5, entries stamped 3 or lower may go, while 4 and 5 stay even when over budget. With a
// budget of 48 MiB and 60 MiB loose in sprites of 10 MiB, two old ones go: 60, 50, 40.
void ArtKit::Trim() {
    struct Loose {
        std::uint64_t stamp;
        std::size_t bytes;
        const std::string* key;
    };
    std::vector<Loose> loose;
    std::size_t looseBytes = 0;
    for (const auto& [key, entry] : byKey_) {
        if (!entry.sprite) continue;
        const auto named = byName_.find(entry.sprite->Name());
        // The cache itself holds a sprite twice, by key and by name, or once when a later sprite
        // has taken over the name. A higher use count means someone else still holds it.
        const long holders = named != byName_.end() && named->second == entry.sprite ? 2 : 1;
        if (entry.sprite.use_count() > holders) continue;
        const auto& texture = entry.sprite->GetTexture();
        const std::size_t bytes = texture ? texture->RawDataSize() : 0;
        // Sprites too recent to drop are counted as well, so they push older ones out.
        looseBytes += bytes;
        // What was asked for since the load before may still be waiting to be shown (Find, a skin).
        if (entry.stamp + 2 <= stamp_) loose.push_back({entry.stamp, bytes, &key});
    }
    std::sort(loose.begin(), loose.end(), [](const Loose& a, const Loose& b) { return a.stamp < b.stamp; });
    // The keys are copied because the pointers lead into byKey_, and erasing an entry frees its
    // key.
    std::vector<std::string> dropped;
    for (const Loose& entry : loose) {
        if (looseBytes <= cacheBudget_) break;
        looseBytes -= entry.bytes;
        dropped.push_back(*entry.key);
    }
    for (const std::string& key : dropped) {
        const auto it = byKey_.find(key);
        const auto named = byName_.find(it->second.sprite->Name());
        // The name is released only if it still leads to this sprite; a newer one of the same name
        // must stay findable.
        if (named != byName_.end() && named->second == it->second.sprite) byName_.erase(named);
        byKey_.erase(it);
    }
}

// The latest sprite of a name replaces the earlier one in Find. A failure is filed under its key
// alone, so it doesn't hide an earlier sprite of that name.
SpritePtr ArtKit::Remember(const std::string& key, SpritePtr sprite) {
    byKey_[key] = Entry{sprite, stamp_};
    if (sprite) byName_[sprite->Name()] = sprite;
    return sprite;
}

// Leaves the stamp alone, so looking a sprite up by name doesn't count as use for Trim; holding
// the returned pointer does keep it.
SpritePtr ArtKit::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

// The key takes the name as given, before the default is filled in, so one emoji under two names
// makes two sprites. The size is checked after the cache lookup, which keeps a repeated bad size
// from being logged each time.
SpritePtr ArtKit::Emoji(std::string_view emoji, int pixelSize, std::string name) {
    const std::string key = "emoji:" + std::string(emoji) + "@" + std::to_string(pixelSize) + "#" + name;
    if (auto cached = Cached(key)) return *cached;
    if (pixelSize < 1 || pixelSize > SvgRasterizer::kMaxSide) {
        Log::Error("art: emoji '" + std::string(emoji) + "' asked at " + std::to_string(pixelSize) +
                   " px, sizes must be 1.." + std::to_string(SvgRasterizer::kMaxSide));
        return Remember(key, nullptr);
    }
    if (name.empty()) name = std::string(emoji);
    std::shared_ptr<Texture> texture;
    if (pictures_->Set().Available()) {
        const std::string picture = pictures_->Set().NameFor(emoji);
        if (!picture.empty())
            texture = pictures_->Render(picture, pixelSize, pixelSize, {});
        else
            Log::Warning("art: no drawing for '" + std::string(emoji) + "' (" + PictureSet::CodePointKey(emoji) +
                         "), using the emoji font");
        if (texture) texture->SetName(std::string(emoji));
    }
    // Reached without a texture when the set is absent, has no drawing for this emoji, or failed
    // to render it.
    if (!texture) texture = emoji_->Render(emoji, pixelSize);
    return Remember(key, texture ? Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100.0f, std::move(name)) : nullptr);
}

// Shared end of Picture and LineArtPage. A hit returns without looking at the other arguments, so
// the caller's key must cover them all.
SpritePtr ArtKit::Drawn(const std::string& key, std::string_view picture, int width, int height,
                        const PictureForm& form, int margin, std::string name) {
    if (auto cached = Cached(key)) return *cached;
    auto texture = pictures_->Render(picture, width, height, form, margin);
    if (name.empty()) name = std::string(picture);
    return Remember(key, texture ? Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100.0f, std::move(name)) : nullptr);
}

SpritePtr ArtKit::Picture(std::string_view picture, int pixelSize, const PictureForm& form, std::string name) {
    const std::string key =
        "picture:" + std::string(picture) + "@" + std::to_string(pixelSize) + "/" + FormKey(form) + "#" + name;
    return Drawn(key, picture, pixelSize, pixelSize, form, 0, std::move(name));
}

SpritePtr ArtKit::LineArtPage(std::string_view picture, float lineWidth, int margin, int width, int height,
                              std::string name) {
    const PictureForm form = PictureForm::LineArt(lineWidth);
    // The size and margin, as in "@1024x768+48/", keep pages apart from square pictures, and the
    // shared "picture:" prefix lets SetPictureSet clear both.
    const std::string key = "picture:" + std::string(picture) + "@" + std::to_string(width) + "x" +
                            std::to_string(height) + "+" + std::to_string(margin) + "/" + FormKey(form) + "#" + name;
    return Drawn(key, picture, width, height, form, margin, std::move(name));
}

// Without a name, the sprite is called by its shape key, so Find needs that whole string.
SpritePtr ArtKit::Shape(const ShapeStyle& style, std::string name) {
    const std::string shape = ShapeKey(style);
    const std::string key = "shape:" + shape + "#" + name;
    if (auto cached = Cached(key)) return *cached;
    if (name.empty()) name = shape;
    auto texture = ShapeRasterizer::Render(style, name);
    return Remember(key, Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100.0f, std::move(name)));
}

SpritePtr ArtKit::Text(std::string_view text, const TextStyle& style, std::string name) {
    std::string key = "text:" + std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + ColorKey(style.color) +
                      "o" + std::to_string(style.outlineWidth) + ColorKey(style.outlineColor) + "#" + name;
    // Fonts are listed in order, so the same fonts in another order make another key.
    for (const auto& font : style.fonts) key += "|" + font.string();
    key += "\n" + std::string(text);
    if (auto cached = Cached(key)) return *cached;
    auto texture = world_.Service<TextRasterizer>().Render(text, style);
    if (name.empty()) name = std::string(text);
    return Remember(key, texture ? Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100.0f, std::move(name)) : nullptr);
}

// The key is the path as written, not the contents: a file changed on disk keeps its cached sprite
// while the entry lasts. Without a name, "cards/apple.png" becomes "apple".
SpritePtr ArtKit::Image(const std::filesystem::path& file, std::string name) {
    const std::string key = "image:" + file.string() + "#" + name;
    if (auto cached = Cached(key)) return *cached;
    auto texture = ImageCodec::LoadFile(file);
    if (name.empty()) name = file.stem().string();
    return Remember(key, texture ? Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100.0f, std::move(name)) : nullptr);
}

}  // namespace engine
