#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "DrawContext.h"
#include "engine/math/Rect.h"

namespace engine {

// Draws content clipped to the alpha of a shape, on any SDL renderer (the software one has no stencil and
// no custom blend modes): content and shape each go into a scratch target over the shape's area, the two
// are multiplied on the CPU and the result is drawn back. Nested masks use deeper scratch targets.
class MaskCompositor {
public:
    using DrawFn = std::function<void(DrawContext&)>;
    // `area` bounds the shape in the context's space; nothing outside it can show.
    static void Draw(DrawContext& context, const Rect& area, const DrawFn& shape, const DrawFn& content);
};

}  // namespace engine
