#pragma once

#include <vector>

#include "DrawItem.h"

namespace engine {

class Camera;
class DrawContext;
class GameObject;

// How things join the renderer's draw order (sprite renderers, and UI canvases from the UI module).
//
// World-space sources (sprites, camera-mode canvases) are asked once per camera for their items and are
// sorted with everything else that camera sees (see DrawItem). A camera-mode canvas submits one item per
// graphic with its own sorting layer and order, or one item that draws the canvas in hierarchy order.
//
// Overlay sources (overlay canvases) are drawn after every camera, by OverlaySortingOrder (then hierarchy
// order of OverlayObject), in screen pixels with the origin at the bottom-left. A canvas draws its own
// graphics in hierarchy order; a nested canvas with its own sorting registers as an overlay source of its own.
//
// Sources register with Renderer::AddSource / AddOverlaySource while enabled and must unregister before
// they die.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const = 0;
};

class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual int OverlaySortingOrder() const = 0;
    virtual const GameObject* OverlayObject() const = 0;
    virtual void DrawOverlay(DrawContext& context) const = 0;
};

}  // namespace engine
