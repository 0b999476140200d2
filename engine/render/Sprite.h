#pragma once

#include <memory>
#include <string>

#include "Texture.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A region of a texture with a pivot, drawn at a number of texture pixels per world unit. The rectangle is
// in texture pixels from the bottom-left; the pivot is normalised (0, 0) bottom-left to (1, 1) top-right.
// Sprites carry a name the app compares (art kit sprites are named after what they show).
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, std::string name);

    // A sprite over part of `texture`; nullptr (and a log line) without a texture or with a rectangle outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size and box in the sprite's local world units, around the pivot.
    Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Bounds LocalBounds() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
