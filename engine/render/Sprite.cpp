/*
 * Checks a region against its texture before making a sprite, and works out the sprite's box
 * around its pivot. The whole-texture factory ends in the rectangle one, so both share the same
 * checks, log lines and default name. The constructor itself tests only the scale.
 */
#include "Sprite.h"

#include "engine/core/Log.h"

namespace engine {

// The comparison also fails for NaN, so the divisor used by WorldSize stays above zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    if (!texture) {
        Log::Error("sprite '" + name + "': no texture");
        return nullptr;
    }
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                        rect.XMax() <= static_cast<float>(texture->Width()) &&
                        rect.YMax() <= static_cast<float>(texture->Height());
    if (!inside) {
        Log::Error("sprite '" + name + "': rectangle outside its " + std::to_string(texture->Width()) + "x" +
                   std::to_string(texture->Height()) + " texture");
        return nullptr;
    }
    // The texture's name has to be read here, before the next line moves the pointer away.
    if (name.empty()) name = texture->Name();
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
    if (!texture) return Create(nullptr, Rect{}, pivot, pixelsPerUnit, std::move(name));
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

Bounds Sprite::LocalBounds() const {
    const Vector2 size = WorldSize();
    // A 2 by 1 sprite with pivot (0, 0) is centred at (1, 0.5); a middle pivot gives (0, 0).
    const Vector3 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f};
    return Bounds(center, Vector3{size.x, size.y, 0.0f});
}

}  // namespace engine
