#pragma once

#include <memory>
#include <string>

#include "DrawSource.h"
#include "Drawable.h"
#include "Sprite.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

// Draws a sprite at its object's placement, tinted by a colour (alpha included), optionally mirrored about
// the pivot, in the draw order of its sorting layer and order in layer. No sprite draws nothing.
class SpriteRenderer : public Component, public DrawSource, public Drawable {
public:
    SpriteRenderer() { SetReceivesFrameCalls(false); }

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World box of the drawn sprite (centre and extents; empty at the object's position without a sprite).
    Bounds WorldBounds() const;

    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const override;
    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
