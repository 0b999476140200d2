#pragma once

namespace engine {

class DrawContext;

// Anything that can draw itself: a sprite renderer, a UI graphic, a mask's shape.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& context) const = 0;
};

}  // namespace engine
