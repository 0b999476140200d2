#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// An RGBA image kept in memory with readable and writable pixels. Pixel (x, y) is at index y * width + x
// and row 0 is the bottom row. Writes show on screen after Apply(), which uploads the whole texture, or
// Apply(rect), which uploads only a changed rectangle. Render surfaces keep their own copies and ask
// ChangesSince() what to upload.
class Texture {
public:
    // Sides beyond kMaxSide are refused (an empty texture and a log line), not allocated.
    static constexpr int kMaxSide = 16384;

    Texture(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // Not copyable: a copy would share the identity render surfaces key their uploads by.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::size_t RawDataSize() const { return pixels_.size() * sizeof(Color32); }

    // Out-of-range reads give clear black; out-of-range writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel32(int x, int y, Color32 color);
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32::From(color)); }
    const std::vector<Color32>& Pixels32() const { return pixels_; }
    std::span<Color32> MutablePixels() { return pixels_; }
    // Copies a whole image (bottom-up rows); a size that does not match is refused with a log line.
    bool SetPixels32(std::span<const Color32> pixels);
    void Fill(Color32 color);
    // New size, every pixel clear; counts as a full change.
    void Resize(int width, int height);

    void Apply();
    void Apply(const RectInt& changed);

    // Upload bookkeeping for render surfaces.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }
    // The area changed after `version`; the whole texture when the history does not reach that far.
    RectInt ChangesSince(std::uint64_t version) const;
    // Lives as long as the texture; render surfaces hold it weakly to drop their copies of dead textures.
    std::weak_ptr<void> LifeToken() const { return life_; }

private:
    struct Change {
        std::uint64_t version;
        RectInt area;
    };
    static constexpr std::size_t kHistory = 16;

    std::uint64_t id_;
    int width_;
    int height_;
    std::string name_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    std::vector<Change> history_;  // newest last
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
