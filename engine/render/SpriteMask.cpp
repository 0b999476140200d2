/*
 * Gives the renderer a sprite-shaped mask while the component is enabled. Shape and sorting are
 * looked up afresh on each call, so changes to a SpriteRenderer beside it take effect without a
 * notification. The order of preference differs: that renderer wins for sorting, but the mask's
 * own sprite wins for the shape.
 */
#include "SpriteMask.h"

#include "DrawContext.h"
#include "Renderer.h"
#include "SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void SpriteMask::OnEnable() { GetWorld().Service<Renderer>().AddMask(this); }

void SpriteMask::OnDisable() {
    // Unlike OnEnable, this copes with a world that has no renderer to give.
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveMask(this);
}

const std::string& SpriteMask::SortingLayerName() const {
    if (const auto* beside = GetComponent<SpriteRenderer>()) return beside->SortingLayerName();
    return sortingLayer_;
}

int SpriteMask::SortingOrder() const {
    if (const auto* beside = GetComponent<SpriteRenderer>()) return beside->SortingOrder();
    return sortingOrder_;
}

const Sprite* SpriteMask::ShapeSprite() const {
    if (sprite_) return sprite_.get();
    const auto* beside = GetComponent<SpriteRenderer>();
    return beside ? beside->GetSprite().get() : nullptr;
}

Rect SpriteMask::WorldArea() const {
    const Sprite* shape = ShapeSprite();
    // Without a shape the area is a default Rect, so it carries no position.
    if (!shape) return {};
    const Bounds b = GetTransform()->TransformBounds(shape->LocalBounds());
    return Rect::MinMax(b.Min().XY(), b.Max().XY());
}

void SpriteMask::Draw(DrawContext& context) const {
    if (const Sprite* shape = ShapeSprite())
        context.DrawSprite(*shape, GetTransform()->LocalToWorldMatrix(), Color::White());
}

}  // namespace engine
