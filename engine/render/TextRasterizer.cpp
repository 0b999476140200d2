/*
 * Renders styled text through SDL_ttf and keeps both the opened fonts and the latest textures.
 * Render looks for a key made of text and style; on a miss it picks a font, draws the glyphs, puts
 * them over an optional rim and stores the result. The list recent_ runs from newest to oldest and
 * byKey_ holds iterators into it, so the two have to change together. Fonts are cached per path
 * and pixel size and closed by the destructor.
 */
#include "TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "ImageCodec.h"
#include "SdlLibraries.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
// Andika is made for children learning to read (single-storey a and g); DejaVu has the glyphs it lacks.
constexpr const char* kRegularChain[] = {"andika/Andika-Regular.ttf", "dejavu/DejaVuSans.ttf",
                                         "dejavu/DejaVuSansCondensed.ttf", "freefont/FreeSans.ttf",
                                         "liberation/LiberationSans-Regular.ttf"};
// The regular DejaVu face in this chain gives text a further chance when the bold faces before it
// lack a glyph.
constexpr const char* kBoldChain[] = {"andika/Andika-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf", "dejavu/DejaVuSans.ttf",
                                      "freefont/FreeSansBold.ttf", "liberation/LiberationSans-Bold.ttf"};

// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<Uint32> CodePoints(std::string_view text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, uses up one
        // byte only, so reading resumes at the next.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. Bytes
        // C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        Uint32 cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

int OutlineOf(const TextStyle& style);

// Whatever changes the picture has to be part of this key, or Render returns the wrong texture.
// Bold opaque white "Hi" at size 24 with no rim and no fonts of its own gives
// "24b255,255,255,255", a line break and "Hi".
std::string CacheKey(std::string_view text, const TextStyle& style) {
    const Color32 c = Color32::From(style.color);
    std::string key = std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(c.r) + "," +
                      std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    // Styles that differ only in an outline that is not drawn share one entry.
    if (OutlineOf(style) > 0) {
        const Color32 o = Color32::From(style.outlineColor);
        key += "o" + std::to_string(OutlineOf(style)) + ":" + std::to_string(o.r) + "," + std::to_string(o.g) + "," +
               std::to_string(o.b) + "," + std::to_string(o.a);
    }
    for (const auto& font : style.fonts) key += "|" + font.string();
    key += "\n";
    key += text;
    return key;
}

// The rim drawn: none for a clear colour.
int OutlineOf(const TextStyle& style) {
    return style.outlineColor.a > 0.0f ? std::clamp(style.outlineWidth, 0, TextStyle::kMaxOutline) : 0;
}

// `top` over `under` (straight alpha), `top` placed `offset` pixels in on both axes.
void Over(Texture& under, const Texture& top, int offset) {
    for (int y = 0; y < top.Height(); ++y) {
        for (int x = 0; x < top.Width(); ++x) {
            const Color32 s = top.GetPixel32(x, y);
            if (s.a == 0) continue;
            const Color32 d = under.GetPixel32(x + offset, y + offset);
            // Skipping clear pixels above keeps outA over zero for the division in mix. White at
            // alpha 128 over opaque black gives 32640 + 32385 = 65025, so alpha 255 and a colour
            // of 128.
            const int outA = s.a * 255 + d.a * (255 - s.a);  // in 255ths of 255
            const auto mix = [&](int sc, int dc) {
                return static_cast<std::uint8_t>((sc * s.a * 255 + dc * d.a * (255 - s.a) + outA / 2) / outA);
            };
            under.SetPixel32(
                x + offset, y + offset,
                Color32(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>((outA + 127) / 255)));
        }
    }
}

}  // namespace

TextRasterizer::TextRasterizer(World& /*world*/) {}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, font] : fonts_) {
        // Fonts that failed to open are stored as nullptr.
        if (font) TTF_CloseFont(font);
    }
}

std::vector<std::filesystem::path> TextRasterizer::DefaultChain(bool bold) {
    std::vector<std::filesystem::path> chain;
    const auto add = [&](const auto& list) {
        for (const char* file : list) chain.emplace_back(std::filesystem::path(kFontFolder) / file);
    };
    if (bold)
        add(kBoldChain);
    else
        add(kRegularChain);
    return chain;
}

TTF_Font* TextRasterizer::Open(const std::filesystem::path& path, int pixelSize) {
    const std::string key = path.string() + "@" + std::to_string(pixelSize);
    // A remembered failure returns here as well, so each path and size is tried and logged once.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = SdlLibraries::EnsureFonts() ? TTF_OpenFont(path.string().c_str(), pixelSize) : nullptr;
    if (!font) Log::Warning("font: cannot open '" + path.string() + "', trying the next: " + TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* TextRasterizer::PickFont(std::string_view text, const TextStyle& style) {
    const auto chain = style.fonts.empty() ? DefaultChain(style.bold) : style.fonts;
    const std::vector<Uint32> codes = CodePoints(text);
    TTF_Font* first = nullptr;
    for (const auto& path : chain) {
        TTF_Font* font = Open(path, std::max(style.pixelSize, 1));
        if (!font) continue;
        // Kept as the fallback: a font that misses some glyphs is better than no text.
        if (!first) first = font;
        bool complete = true;
        for (Uint32 cp : codes) {
            // Line breaks are handled by the wrapped rendering and need no glyph, so they must not
            // rule a font out. Empty text accepts the first font that opens.
            if (cp != '\n' && !TTF_GlyphIsProvided32(font, cp)) {
                complete = false;
                break;
            }
        }
        if (complete) return font;
    }
    return first;
}

std::shared_ptr<Texture> TextRasterizer::Render(std::string_view text, const TextStyle& style) {
    const std::string key = CacheKey(text, style);
    if (auto it = byKey_.find(key); it != byKey_.end()) {
        // Splicing moves the node to the front without invalidating iterators, so byKey_ needs no
        // update. Callers share the cached texture itself, and a change to its pixels would show
        // in later results.
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->second;
    }
    TTF_Font* font = PickFont(text, style);
    if (!font) {
        Log::Error("font: no font of the chain opens, cannot draw '" + std::string(text) + "'");
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    if (text.empty()) {
        // Empty text still gets the height of one line.
        texture = Texture::Create(1, TTF_FontLineSkip(font), "");
    } else {
        const Color32 c = Color32::From(style.color);
        // A string_view need not end in a zero byte, which SDL_ttf's C string requires.
        const std::string copy(text);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{c.r, c.g, c.b, c.a}, 0);
        if (!surface) {
            Log::Error("font: cannot draw '" + copy + "': " + TTF_GetError());
            return nullptr;
        }
        texture = ImageCodec::FromSurface(surface, copy);
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        if (const int outline = OutlineOf(style); outline > 0) {
            // The font draws the rim alone, wider by the rim on each side; the glyphs go on top.
            const Color32 o = Color32::From(style.outlineColor);
            TTF_SetFontOutline(font, outline);
            SDL_Surface* rim = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), SDL_Color{o.r, o.g, o.b, o.a}, 0);
            // The outline is a setting of the cached font, which other texts share, so it is reset
            // at once; otherwise their glyphs would be drawn as rims too.
            TTF_SetFontOutline(font, 0);
            auto framed = rim ? ImageCodec::FromSurface(rim, copy) : nullptr;
            if (rim) SDL_FreeSurface(rim);
            // Over writes up to outline plus the glyph size on each axis, so the rim has to be at
            // least that large: 100 columns with an outline of 2 need 102. Otherwise the text
            // stays without a rim, and is cached that way.
            if (framed && framed->Width() >= texture->Width() + outline &&
                framed->Height() >= texture->Height() + outline) {
                Over(*framed, *texture, outline);
                texture = std::move(framed);
            }
        }
    }
    // Failed renders returned earlier and are not cached, so they are tried again on the next
    // call.
    recent_.emplace_front(key, texture);
    byKey_[key] = recent_.begin();
    if (recent_.size() > kCachedTexts) {
        // The map entry goes first, because its key is read from the list node that pop_back
        // destroys. Each call adds one text at most, so removing one is enough.
        byKey_.erase(recent_.back().first);
        recent_.pop_back();
    }
    return texture;
}

}  // namespace engine
