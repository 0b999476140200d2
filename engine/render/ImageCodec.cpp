/*
 * Moves pictures between engine textures and PNG or JPEG bytes, with an RGBA32 SDL surface as the
 * middle step in both directions. Decoding checks the bytes, lets SDL_image build a surface and
 * copies that into a texture; encoding builds a surface from the texture and lets SDL_image write
 * it into a growing byte vector. Both directions call EnsureImage before they use SDL_image. An
 * empty vector, a null pointer or false is how failure reaches the caller.
 */
#include "ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "SdlLibraries.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A top-down RGBA32 surface holding the texture's pixels.
SurfacePtr ToSurface(const Texture& texture) {
    // A 0 by 0 texture still gets a 1 by 1 surface to encode, and the loop below then copies no
    // rows into it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(texture.Width(), 1), std::max(texture.Height(), 1),
                                                      32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto& pixels = texture.Pixels32();
    const int w = texture.Width();
    for (int y = 0; y < texture.Height(); ++y) {
        // In a texture 3 rows high, row 0 lands on surface row 2. The step is the surface's pitch,
        // since SDL may pad its rows beyond width * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(texture.Height() - 1 - y) * surface->pitch;
        std::memcpy(row, &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)],
                    static_cast<std::size_t>(w) * 4);
    }
    return surface;
}

std::vector<std::uint8_t> Encode(const Texture& texture, int quality, bool png) {
    std::vector<std::uint8_t> out;
    if (!SdlLibraries::EnsureImage()) return out;
    SurfacePtr surface = ToSurface(texture);
    if (!surface) {
        Log::Error("image: cannot encode '" + texture.Name() + "': " + SDL_GetError());
        return out;
    }
    // SDL has no growing memory stream: write through a dynamic buffer with custom callbacks.
    struct Sink {
        // The position is kept apart from the vector's size because an encoder may seek back and
        // overwrite bytes it has already written.
        std::vector<std::uint8_t>* bytes;
        Sint64 position = 0;
    } sink{&out};
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return out;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream points at a local, so it must be closed before Encode returns.
    stream->hidden.unknown.data1 = &sink;
    stream->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes->size());
    };
    stream->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const Sint64 size = static_cast<Sint64>(s->bytes->size());
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->position : size;
        // Seeking past the end is allowed: with 10 bytes held and the position at 14, a write of 4
        // grows the vector to 18 and bytes 10 to 13 are zero.
        if (base + offset < 0) return -1;
        s->position = base + offset;
        return s->position;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const std::size_t bytes = size * count;
        const std::size_t end = static_cast<std::size_t>(s->position) + bytes;
        // Grows only. Writing 4 bytes at position 8 of 100 gives an end of 12 and leaves the size
        // at 100.
        if (s->bytes->size() < end) s->bytes->resize(end);
        std::memcpy(s->bytes->data() + s->position, data, bytes);
        s->position = static_cast<Sint64>(end);
        return count;
    };
    // Frees the stream object alone; the bytes belong to Encode and outlive it.
    stream->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The argument 1 makes SDL_image close the stream, so nothing here does. Quality matters to
    // JPEG only.
    const int result =
        png ? IMG_SavePNG_RW(surface.get(), stream, 1) : IMG_SaveJPG_RW(surface.get(), stream, 1, quality);
    if (result != 0) {
        Log::Error("image: cannot encode '" + texture.Name() + "': " + IMG_GetError());
        out.clear();
    }
    return out;
}

}  // namespace

bool ImageCodec::CopySurfaceInto(SDL_Surface* source, Texture& texture) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    texture.Resize(rgba->w, rgba->h);
    // Resize reports nothing that is used here, so a refusal shows as a size mismatch. Without
    // this test the row copies would run past the texture's pixels.
    if (texture.Width() != rgba->w || texture.Height() != rgba->h) return false;  // refused as too big
    auto pixels = texture.MutablePixels();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)], row,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    texture.Apply();
    return true;
}

// The caller keeps ownership of the surface; a null one gives nullptr.
std::shared_ptr<Texture> ImageCodec::FromSurface(SDL_Surface* surface, std::string name) {
    auto texture = Texture::Create(0, 0, std::move(name));
    if (!surface || !CopySurfaceInto(surface, *texture)) return nullptr;
    return texture;
}

namespace {
// `what` names the image in the log line: a file's path, or the texture's name.
bool DecodeLabelled(Texture& texture, std::span<const std::uint8_t> bytes, const std::string& what) {
    if (!SdlLibraries::EnsureImage()) return false;
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("image: '" + what + "' has no data or too much");
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    // When SDL_image cannot read the bytes, CopySurfaceInto is not reached and the texture keeps
    // its earlier size and pixels.
    if (!surface || !ImageCodec::CopySurfaceInto(surface.get(), texture)) {
        Log::Error("image: cannot decode '" + what + "': " + IMG_GetError());
        return false;
    }
    return true;
}
}  // namespace

bool ImageCodec::DecodeInto(Texture& texture, std::span<const std::uint8_t> bytes) {
    return DecodeLabelled(texture, bytes, texture.Name());
}

std::shared_ptr<Texture> ImageCodec::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    auto texture = Texture::Create(0, 0, std::move(name));
    if (!DecodeInto(*texture, bytes)) return nullptr;
    return texture;
}

std::shared_ptr<Texture> ImageCodec::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("image: cannot read '" + path.string() + "'");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // For "ui/button.png" the texture is named "button", while the log lines carry the full path.
    auto texture = Texture::Create(0, 0, path.stem().string());
    if (!DecodeLabelled(*texture, bytes, path.string())) return nullptr;
    return texture;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) { return Encode(texture, 0, true); }

std::vector<std::uint8_t> ImageCodec::EncodeJpg(const Texture& texture, int quality) {
    // A quality of 0 becomes 1 and 250 becomes 100.
    return Encode(texture, std::clamp(quality, 1, 100), false);
}

bool ImageCodec::SavePng(const Texture& texture, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(texture);
    if (bytes.empty()) return false;
    // Written beside and renamed, so a reader never sees half a file.
    const std::filesystem::path partial = path.string() + ".part";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Error("image: cannot write '" + path.string() + "'");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        Log::Error("image: cannot write '" + path.string() + "': " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
