#pragma once

// The UI module: canvases of RectTransforms (overlay and camera modes, scaler, canvas groups), graphics
// drawn in the renderer's draw order (image with fills, raw image, rich text, masks), selectable controls
// (button, toggle and group, slider, scroll rect, input field), layout groups with a rebuild before each
// drawn frame, and the one raycaster that finds graphics under a screen point for the event system.
//
// What it does not do: world-space canvases, tiled images, text input methods beyond feeding SDL's text
// events to an input field, navigation between selectables by arrow keys. It reads no switches.
//
// UiSystem is the per-world part: the enabled canvases, the layout dirty flag, the frame hook that places
// root canvases and rebuilds layouts (after LateUpdate, before rendering), and the raycaster registered
// with the RaycasterRegistry.

#include <memory>
#include <vector>

#include "engine/core/WorldHookId.h"

namespace engine {
class World;
}  // namespace engine

namespace engine {

class Canvas;
class UiRaycaster;

class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool LayoutDirty() const { return layoutDirty_; }
    // Places root canvases on the screen or their camera, then rebuilds dirty layouts.
    void UpdateCanvases();

    // Canvases that draw on their own (roots and nested ones with their own sorting), in the order they are
    // drawn: camera-mode ones as the renderer orders them, then overlays by sorting order and hierarchy.
    std::vector<const Canvas*> DrawUnitsInOrder() const;
    const UiRaycaster& Raycaster() const { return *raycaster_; }

private:
    World& world_;
    WorldHookId hook_;
    std::vector<Canvas*> canvases_;
    std::unique_ptr<UiRaycaster> raycaster_;
    bool layoutDirty_ = true;
};

}  // namespace engine
