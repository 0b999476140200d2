#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Texture.h"

struct SDL_Surface;

namespace engine {

// PNG and JPEG (and whatever else SDL2_image reads) to textures and back. SDL surfaces run top-down and
// textures bottom-up: the rows flip here, once each way. Damaged or missing input gives nullptr or an
// empty result and one log line.
class ImageCodec {
public:
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name);
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path);
    // Replaces the texture's size and pixels with the decoded image (the texture keeps its identity).
    static bool DecodeInto(Texture& texture, std::span<const std::uint8_t> bytes);

    static std::vector<std::uint8_t> EncodePng(const Texture& texture);
    static std::vector<std::uint8_t> EncodeJpg(const Texture& texture, int quality = 75);
    static bool SavePng(const Texture& texture, const std::filesystem::path& path);

    // Conversions for render surfaces and fonts: any SDL surface to a bottom-up texture.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    static bool CopySurfaceInto(SDL_Surface* surface, Texture& texture);
};

}  // namespace engine
