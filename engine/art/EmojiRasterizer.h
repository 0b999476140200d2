#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Colour emoji from the Noto Color Emoji font. The font has one bitmap strike (109 px), so glyphs are
// drawn at that size and scaled to the size asked for. A missing font gives nullptr and one log line.
class EmojiRasterizer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kStrikeSize = 109;

    explicit EmojiRasterizer(std::filesystem::path font = kDefaultFont) : fontPath_(std::move(font)) {}
    ~EmojiRasterizer();
    EmojiRasterizer(const EmojiRasterizer&) = delete;
    EmojiRasterizer& operator=(const EmojiRasterizer&) = delete;

    // The emoji scaled so its height is `pixelSize`, keeping its shape.
    std::shared_ptr<Texture> Render(std::string_view emoji, int pixelSize);

private:
    TTF_Font* Font();

    std::filesystem::path fontPath_;
    TTF_Font* font_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
