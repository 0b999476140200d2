#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;
class Graphic;
class Transform;

// The root of a UI tree. An overlay canvas covers the screen in screen pixels (divided by the scale
// factor) and draws after every camera, by sorting order. A camera canvas covers its render camera's
// view `planeDistance` in front of it and joins that camera's draw order with its sorting layer and order;
// without a render camera it draws as an overlay. A nested canvas draws with its parent unless it
// overrides sorting, in which case it draws (and is hit) as a unit of its own, by its own sorting order.
//
// Inside a canvas graphics draw in hierarchy order, parents before children. A root canvas places and
// sizes its own RectTransform every frame; objects given a Canvas get a RectTransform.
class Canvas : public Component, public DrawSource, public OverlaySource, public Drawable {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas() { SetReceivesFrameCalls(false); }
    Canvas(const Canvas& other) = default;

    RenderMode GetRenderMode() const;  // a nested canvas has its root's
    void SetRenderMode(RenderMode mode) { mode_ = mode; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera) { camera_ = camera; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // Used when no CanvasScaler sits beside a root canvas.
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }
    // The factor in use: the scaler's for the current screen or camera size, a nested canvas its root's.
    float ScaleFactor() const;

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;
    const Canvas* RootCanvas() const;
    // Drawn and hit as a unit of its own (a root, or nested with override sorting).
    bool IsDrawUnit() const { return IsActiveAndEnabled() && (IsRootCanvas() || overrideSorting_); }
    bool DrawsAsOverlay() const { return EventCamera() == nullptr; }
    // The camera that shows this canvas (nullptr: it is an overlay).
    Camera* EventCamera() const;

    // The graphics this unit draws, in draw order (nested units left out).
    void CollectGraphics(std::vector<const Graphic*>& out) const;

    // Places root canvases and rebuilds dirty layouts now, for code that reads rects in the same frame.
    static void ForceUpdateCanvases();
    // The UI system's per-frame placement of a root canvas.
    void UpdateRootPlacement();

    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const override;
    int OverlaySortingOrder() const override;
    const GameObject* OverlayObject() const override { return GetGameObject(); }
    void DrawOverlay(DrawContext& context) const override;
    void Draw(DrawContext& context) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawNode(DrawContext& context, const Transform& node, float alpha) const;
    void CollectNode(const Transform& node, std::vector<const Graphic*>& out) const;
    bool IsOtherUnit(const Transform& node) const;
    // Pixels of what the canvas covers: the screen, or its camera's target.
    std::pair<float, float> CoveredPixels() const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayer_ = "Default";
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
