/*
 * Draws an emoji with SDL_ttf at the font's fixed strike size, then scales it to the height asked
 * for. The font is opened at the first draw and kept until destruction; a failed open is
 * remembered, so it is neither retried nor logged again.
 */
#include "EmojiRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "ImageScaler.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

EmojiRasterizer::~EmojiRasterizer() {
    if (font_) TTF_CloseFont(font_);
}

TTF_Font* EmojiRasterizer::Font() {
    if (font_ || failed_) return font_;
    if (SdlLibraries::EnsureFonts()) font_ = TTF_OpenFont(fontPath_.string().c_str(), kStrikeSize);
    if (!font_) {
        failed_ = true;
        Log::Error("emoji: cannot open font '" + fontPath_.string() + "': " + TTF_GetError());
    }
    return font_;
}

std::shared_ptr<Texture> EmojiRasterizer::Render(std::string_view emoji, int pixelSize) {
    TTF_Font* font = Font();
    if (!font) return nullptr;
    // SDL_ttf needs a terminated string, which a string_view doesn't promise.
    const std::string text(emoji);
    SDL_Surface* surface =
        text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error("emoji: cannot draw '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    auto strike = ImageCodec::FromSurface(surface, text);
    // Freed before the result is tested, so the early return doesn't leak it.
    SDL_FreeSurface(surface);
    if (!strike || strike->Height() == 0) return nullptr;
    const int height = std::max(pixelSize, 1);
    // Width follows the strike's proportions: 130x100 at height 50 becomes 65x50. The product is
    // taken in long long so it can't overflow int.
    const int width =
        std::max(1, static_cast<int>(static_cast<long long>(strike->Width()) * height / strike->Height()));
    auto scaled = ImageScaler::Resize(*strike, width, height);
    scaled->SetName(text);
    return scaled;
}

}  // namespace engine
