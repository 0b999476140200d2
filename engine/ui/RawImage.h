#pragma once

#include <memory>

#include "Graphic.h"

namespace engine {

class Texture;

// A whole texture (or the part a normalised uv rect picks, which may run outside 0..1 only as far as the
// texture goes) stretched over the rect; a plain colour without a texture.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

    void DrawWith(DrawContext& context, const Color& color) const override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
