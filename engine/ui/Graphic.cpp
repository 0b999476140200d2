/*
 * Holds what graphics share: finding their rect and canvas, mixing the final colour, hit testing
 * and drawing a textured area. Raycast checks the rect first and then asks the virtual shape test,
 * so a subclass only has to refine the answer inside the rect.
 */
#include "Graphic.h"

#include "Canvas.h"
#include "LayoutRebuilder.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        for (Canvas* canvas : t->GetGameObject()->GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

Color Graphic::FinalColor(float groupAlpha) const {
    // The mix is made in a copy, so group alpha is never stored: colour, tint and group alphas of
    // 0.5 each give 0.125.
    Color c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screen, camera)) return false;
    return IsRaycastLocationValid(RectTransform::ScreenPointToLocalPoint(*rect, screen, camera));
}

const Graphic* Graphic::FirstLive(const GameObject* object) {
    for (const Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) return graphic;
    }
    return nullptr;
}

const std::shared_ptr<Texture>& Graphic::WhiteTexture() {
    // Built on the first call and shared by all callers afterwards.
    static const std::shared_ptr<Texture> white = [] {
        auto texture = Texture::Create(1, 1, "ui-white");
        texture->Fill(Color32(255, 255, 255, 255));
        texture->Apply();
        return texture;
    }();
    return white;
}

void Graphic::DrawArea(DrawContext& context, const Texture& texture, const Rect& source, const RectTransform& rect,
                       const Rect& localArea, const Color& color) {
    if (localArea.width <= 0.0f || localArea.height <= 0.0f) return;
    const Affine2D m = rect.LocalToWorldMatrix();
    // The corners run around the rect from its minimum, along x first. Each is transformed on its
    // own, so a rotated or scaled rect keeps its shape.
    const Vector2 corners[4] = {m.Point(localArea.Min()), m.Point(Vector2{localArea.XMax(), localArea.y}),
                                m.Point(localArea.Max()), m.Point(Vector2{localArea.x, localArea.YMax()})};
    context.DrawTextureQuad(texture, source, corners, color);
}

void Graphic::MarkLayoutDirty() {
    // Setters may run before the graphic is on an object, when there is no rect to mark.
    if (GetGameObject()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
