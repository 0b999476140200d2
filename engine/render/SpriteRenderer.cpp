/*
 * Offers one draw item per enabled sprite and draws it on request. CollectDrawItems filters by
 * sprite, texture, alpha and camera layer, while Draw tests only the sprite. Placement, colour and
 * flips are read at the time of drawing, not stored when the item is collected.
 */
#include "SpriteRenderer.h"

#include "Camera.h"
#include "DrawContext.h"
#include "Renderer.h"
#include "SortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void SpriteRenderer::OnEnable() { GetWorld().Service<Renderer>().AddSource(this); }

void SpriteRenderer::OnDisable() {
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveSource(this);
}

Bounds SpriteRenderer::WorldBounds() const {
    // A box without size still tells callers where the object is.
    if (!sprite_) return Bounds(GetTransform()->Position(), Vector3::Zero());
    return GetTransform()->TransformBounds(sprite_->LocalBounds());
}

void SpriteRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const {
    if (!sprite_ || !sprite_->GetTexture() || color_.a <= 0.0f) return;
    const GameObject* object = GetGameObject();
    if (!camera.Sees(object->Layer())) return;
    out.push_back(DrawItem::Of(*this, sortingLayer_, sortingOrder_, this));
}

void SpriteRenderer::Draw(DrawContext& context) const {
    if (!sprite_) return;
    context.DrawSprite(*sprite_, GetTransform()->LocalToWorldMatrix(), color_, flipX_, flipY_);
}

}  // namespace engine
