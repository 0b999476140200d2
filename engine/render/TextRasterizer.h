#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "TextStyle.h"
#include "Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class World;

// Turns UTF-8 text (lines split at '\n') into textures with SDL2_ttf, trying the fonts of a chain in order:
// a font that cannot be opened is skipped with one log line, and the first font that has every glyph of
// the text is used (the first that opened when none has all). Results are kept for the most recent texts.
// A world service; fonts stay open for its life.
class TextRasterizer {
public:
    static constexpr std::size_t kCachedTexts = 256;

    explicit TextRasterizer(World& world);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    static std::vector<std::filesystem::path> DefaultChain(bool bold);

    // nullptr (and a log line) when no font of the chain opens.
    std::shared_ptr<Texture> Render(std::string_view text, const TextStyle& style);
    // The font used for `text`, or nullptr; exposed so callers can measure.
    TTF_Font* PickFont(std::string_view text, const TextStyle& style);

private:
    TTF_Font* Open(const std::filesystem::path& path, int pixelSize);

    std::unordered_map<std::string, TTF_Font*> fonts_;  // nullptr remembers a font that failed
    std::list<std::pair<std::string, std::shared_ptr<Texture>>> recent_;
    std::unordered_map<std::string, decltype(recent_)::iterator> byKey_;
};

}  // namespace engine
