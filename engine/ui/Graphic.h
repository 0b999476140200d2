#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class DrawContext;
class GameObject;
class RectTransform;
class Texture;

// Something a canvas draws over its RectTransform: a colour, a tint the selectables set for their state
// (multiplied in), and whether the UI raycaster may report it. Drawn in its canvas's hierarchy order with
// the canvas groups' alpha; see Canvas.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* GetCanvas() const;
    // Colour times tint, alpha times `groupAlpha`.
    Color FinalColor(float groupAlpha) const;

    // Draws in the context's space with the colour given (a mask's shape is drawn white).
    virtual void DrawWith(DrawContext& context, const Color& color) const = 0;
    // Inside the rect (edges included) and valid for the graphic's shape.
    bool Raycast(Vector2 screen, const Camera* camera) const;
    // A point of the rect, in local space, that the graphic's own shape accepts.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }

    // The first active and enabled graphic on the object.
    static const Graphic* FirstLive(const GameObject* object);
    // One opaque white pixel, for plain rectangles.
    static const std::shared_ptr<Texture>& WhiteTexture();
    // A region of a texture (bottom-up pixels) over an area of the rect's local space.
    static void DrawArea(DrawContext& context, const Texture& texture, const Rect& source, const RectTransform& rect,
                         const Rect& localArea, const Color& color);

protected:
    Graphic() { SetReceivesFrameCalls(false); }
    Graphic(const Graphic&) = default;
    // Size or content changed: layouts that read this graphic's preferred size rebuild.
    void MarkLayoutDirty();

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
