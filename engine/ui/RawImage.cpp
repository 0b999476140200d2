/*
 * Draws the chosen part of a texture over the element's rect, or a white texture in the given
 * colour when there is no texture or it has no area.
 */
#include "RawImage.h"

#include "RectTransform.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::DrawWith(DrawContext& context, const Color& color) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) {
        DrawArea(context, *WhiteTexture(), {0, 0, 1, 1}, *rect, rect->GetRect(), color);
        return;
    }
    const float w = static_cast<float>(texture_->Width());
    const float h = static_cast<float>(texture_->Height());
    // Normalised to texels: x 0.5 and width 0.25 of a 256 wide texture give 128 and 64.
    const Rect source{uvRect_.x * w, uvRect_.y * h, uvRect_.width * w, uvRect_.height * h};
    DrawArea(context, *texture_, source, *rect, rect->GetRect(), color);
}

}  // namespace engine
