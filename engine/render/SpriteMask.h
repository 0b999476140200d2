#pragma once

#include <string>

#include "Drawable.h"
#include "Sprite.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class DrawContext;

// Clips everything drawn by its object and the objects below it to the alpha of a sprite: the mask's own
// sprite, or when it has none the sprite of the SpriteRenderer beside it (which then also shows, clipped to
// itself). The clipped group is drawn into a scratch target in its own draw order and lands in the
// camera's order as one item with the mask's sorting layer and order (those of the SpriteRenderer beside it
// when there is one). Works on the software renderer; each mask reads pixels back once per frame.
class SpriteMask : public Component, public Drawable {
public:
    SpriteMask() { SetReceivesFrameCalls(false); }

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The sprite that gives the shape (nullptr: the mask hides its whole group).
    const Sprite* ShapeSprite() const;
    // The shape in world units.
    Rect WorldArea() const;
    // Draws the shape opaque white where the sprite is opaque.
    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
