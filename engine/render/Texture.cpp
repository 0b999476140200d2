/*
 * Keeps an image's pixels in memory and records which rectangles changed, so that a render surface
 * can upload just those. Pixel writes go straight into pixels_ and count as a change once Apply()
 * raises version_ and stores the clipped rectangle in a short history. ChangesSince() joins the
 * stored rectangles for a reader that remembers the last version it saw. The constructor and
 * Resize() are the two places that set the size, and both keep pixels_.size() equal to width_ *
 * height_, which the index arithmetic relies on.
 */
#include "Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::uint64_t NextTextureId() {
    // Decoders may make textures off the main thread.
    static std::atomic<std::uint64_t> next{1};
    // The atomic increment gives each texture its own number even when two threads create one
    // together. Numbering starts at 1, so 0 is not handed out.
    return next++;
}

bool SizeAllowed(int width, int height, const std::string& name) {
    if (width <= Texture::kMaxSide && height <= Texture::kMaxSide) return true;
    Log::Error("texture '" + name + "': refusing a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    return false;
}

// SizeAllowed() checks the upper limit only; a negative side passes it and becomes 0 here, which
// gives an empty image.
int ClampSize(int v) { return std::clamp(v, 0, Texture::kMaxSide); }
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : id_(NextTextureId()), width_(0), height_(0), name_(std::move(name)) {
    if (SizeAllowed(width, height, name_)) {
        width_ = ClampSize(width);
        height_ = ClampSize(height);
    }
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32(0, 0, 0, 0));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("texture '" + name_ + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " image");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

void Texture::Fill(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Texture::Resize(int width, int height) {
    if (!SizeAllowed(width, height, name_)) width = height = 0;
    width_ = ClampSize(width);
    height_ = ClampSize(height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32(0, 0, 0, 0));
    Apply();
}

void Texture::Apply() { Apply(RectInt{0, 0, width_, height_}); }

void Texture::Apply(const RectInt& changed) {
    const RectInt area = RectInt::Intersect(changed, RectInt{0, 0, width_, height_});
    if (area.Empty()) return;
    ++version_;
    // The oldest entry makes room for the new one. After 19 changes version_ is 20 and the history
    // holds versions 5 to 20.
    if (history_.size() == kHistory) history_.erase(history_.begin());
    history_.push_back(Change{version_, area});
}

RectInt Texture::ChangesSince(std::uint64_t version) const {
    // A reader that is up to date gets an empty area. With a history of versions 5 to 20, a reader
    // at 4 is still covered, while one at 3 has missed a dropped change and gets the whole image.
    if (version >= version_) return {};
    // Versions are consecutive, so the history covers `version` when its oldest entry is at most one past it.
    if (history_.empty() || history_.front().version > version + 1) return RectInt{0, 0, width_, height_};
    RectInt area;
    for (const Change& change : history_) {
        if (change.version > version) area = RectInt::Union(area, change.area);
    }
    return area;
}

}  // namespace engine
