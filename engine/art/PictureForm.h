#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class PictureKind { Colour, LineArt, Silhouette, Tint };

// How a vector picture is drawn: as painted, as line art (every shape white with a black outline of
// `lineWidth` texture pixels, gradients dropped, on white unless `transparent`), as a silhouette (every shape
// `color`), or tinted (shaded in `color`: mid-tones take the colour, highlights and dark lines keep their lightness).
struct PictureForm {
    PictureKind kind = PictureKind::Colour;
    Color color = Color::Black();
    float lineWidth = 3.0f;
    bool transparent = false;

    static PictureForm LineArt(float lineWidth = 3.0f, bool transparent = false) {
        return {PictureKind::LineArt, Color::Black(), lineWidth, transparent};
    }
    static PictureForm Silhouette(Color color = Color::Black()) { return {PictureKind::Silhouette, color, 0.0f, true}; }
    static PictureForm Tint(Color color) { return {PictureKind::Tint, color, 0.0f, true}; }

    bool operator==(const PictureForm&) const = default;
};

}  // namespace engine
