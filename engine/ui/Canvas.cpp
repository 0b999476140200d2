/*
 * Finds a canvas's place among nested canvases, sizes root canvases to the screen or camera view,
 * and draws the tree of graphics below. The root's mode and camera decide whether a unit is drawn
 * by DrawOverlay or handed to a camera through CollectDrawItems. Drawing then goes through Draw to
 * the recursive DrawNode, which carries the group alpha down, applies masks and stops at nested
 * canvases that are units of their own. CollectNode walks the tree in the same order, so the list
 * it gives matches the drawing order. Parent and root are looked up afresh on each call, so
 * reparenting or disabling a canvas needs no cache to be updated.
 */
#include "Canvas.h"

#include "CanvasGroup.h"
#include "CanvasScaler.h"
#include "Graphic.h"
#include "Mask.h"
#include "RectMask2D.h"
#include "RectTransform.h"
#include "UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
    // The search starts above this object, so a canvas never finds itself. Disabled canvases are
    // skipped: a nested canvas becomes a root once no enabled canvas is left above it.
    for (const Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        for (Canvas* canvas : t->GetGameObject()->GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

Canvas::RenderMode Canvas::GetRenderMode() const {
    const Canvas* root = RootCanvas();
    return root == this ? mode_ : root->mode_;
}

Camera* Canvas::EventCamera() const {
    // Mode and camera come from the root, so those set on a nested canvas have no effect while it
    // is nested. A disabled camera counts as none, which makes the canvas an overlay.
    const Canvas* root = RootCanvas();
    if (root->mode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = root->camera_.Get();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

std::pair<float, float> Canvas::CoveredPixels() const {
    if (const Camera* camera = EventCamera()) {
        return {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    }
    const Screen& screen = GetWorld().Service<Screen>();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    // This recurses one level at most, since a root canvas is its own root.
    if (root != this) return root->ScaleFactor();
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        const auto [w, h] = CoveredPixels();
        return scaler->FactorFor(w, h);
    }
    return scaleFactor_;
}

void Canvas::UpdateRootPlacement() {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect) return;
    const auto [w, h] = CoveredPixels();
    float factor = ScaleFactor();
    // The factor divides the size below, so it must be above zero.
    if (factor <= 0.0f) factor = 1.0f;
    Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
    float unitsPerPixel = 1.0f;
    if (const Camera* camera = EventCamera()) {
        const Vector3 eye = camera->GetTransform()->Position();
        position = {eye.x, eye.y, eye.z + planeDistance_};
        // An orthographic size is half the view height, so twice that over the pixel height is one
        // pixel in world units. With size 5, 1000 pixels and factor 2, a pixel is 0.01 units, the
        // rect is 500 high and its scale 0.02, which gives 10 units, the full view height.
        unitsPerPixel = h > 0.0f ? camera->OrthographicSize() * 2.0f / h : 1.0f;
    }
    // Setters only on change: each one marks the layout dirty.
    const Vector2 size{w / factor, h / factor};
    if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    const float scale = unitsPerPixel * factor;
    if (rect->LocalScale() != Vector3{scale, scale, 1.0f}) rect->SetLocalScale({scale, scale, 1.0f});
    if (rect->LocalEulerAngles() != Vector3{}) rect->SetLocalEulerAngles({});
    if (rect->Position() != position) rect->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
    World* world = World::Current();
    if (!world) return;
    UiSystem& system = world->Service<UiSystem>();
    // Marking first makes the update below rebuild the layout even if no setter has dirtied it.
    system.MarkLayoutDirty();
    system.UpdateCanvases();
}

bool Canvas::IsOtherUnit(const Transform& node) const {
    // The walk begins at this canvas's own node, which must not count as another unit or nothing
    // would be drawn.
    if (&node == GetTransform()) return false;
    for (Canvas* canvas : node.GetGameObject()->GetComponents<Canvas>()) {
        if (canvas->IsDrawUnit()) return true;
    }
    return false;
}

void Canvas::CollectNode(const Transform& node, std::vector<const Graphic*>& out) const {
    if (!node.GetGameObject()->ActiveInHierarchy() || IsOtherUnit(node)) return;
    // A node's graphic goes in before those of its children, which keeps draw order. Alpha and
    // masks are not looked at, so fully faded graphics are listed too.
    if (const Graphic* graphic = Graphic::FirstLive(node.GetGameObject())) out.push_back(graphic);
    for (const Transform* child : node.Children()) CollectNode(*child, out);
}

void Canvas::CollectGraphics(std::vector<const Graphic*>& out) const { CollectNode(*GetTransform(), out); }

void Canvas::DrawNode(DrawContext& context, const Transform& node, float alpha) const {
    const GameObject* object = node.GetGameObject();
    if (!object->ActiveInHierarchy() || IsOtherUnit(node)) return;
    for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
        // Under an inherited alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores parent
        // groups.
        if (group->IsActiveAndEnabled()) alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    if (alpha <= 0.0f) return;
    const Graphic* graphic = Graphic::FirstLive(object);
    // Draws the node and its children, either straight into the context or inside a mask. The flag
    // lets a mask hide its own graphic and still show the children.
    auto content = [&](DrawContext& c, bool withGraphic) {
        if (withGraphic && graphic) graphic->DrawWith(c, graphic->FinalColor(alpha));
        for (const Transform* child : node.Children()) DrawNode(c, *child, alpha);
    };
    const Mask* mask = Mask::FirstLive(object);
    const RectMask2D* rectMask = RectMask2D::FirstLive(object);
    const RectTransform* rect = dynamic_cast<const RectTransform*>(&node);
    // A Mask takes its shape from the graphic beside it, so without one it is ignored and the
    // branch draws unmasked, unless a RectMask2D is there too.
    if ((!mask || !graphic) && !rectMask) {
        content(context, true);
        return;
    }
    if (!rect) return;
    // The first callback below draws the mask's shape, the second the content it cuts. If both
    // kinds of mask are present, the graphic's shape is used.
    const bool byGraphic = mask && graphic;
    MaskCompositor::Draw(
        context, rect->WorldRect(),
        [&](DrawContext& c) {
            if (byGraphic) {
                graphic->DrawWith(c, Color::White());
            } else {
                Graphic::DrawArea(c, *Graphic::WhiteTexture(), {0, 0, 1, 1}, *rect, rect->GetRect(), Color::White());
            }
        },
        [&](DrawContext& c) { content(c, byGraphic ? mask->ShowMaskGraphic() : true); });
}

void Canvas::DrawOverlay(DrawContext& context) const {
    if (IsDrawUnit() && DrawsAsOverlay()) Draw(context);
}

void Canvas::Draw(DrawContext& context) const {
    const Transform* parent = GetTransform()->Parent();
    // Alpha is resolved from the parent because DrawNode applies the groups on this object itself.
    // Starting here would count them twice, turning 0.5 into 0.25.
    const float alpha = parent ? CanvasGroup::Resolve(parent->GetGameObject()).alpha : 1.0f;
    DrawNode(context, *GetTransform(), alpha);
}

void Canvas::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const {
    // An overlay has a null event camera, which never equals the address of a real one, so it adds
    // nothing here.
    if (!IsDrawUnit() || EventCamera() != &camera || !camera.Sees(GetGameObject()->Layer())) return;
    out.push_back(DrawItem::Of(*this,
                               RootCanvas() == this || overrideSorting_ ? sortingLayer_ : RootCanvas()->sortingLayer_,
                               OverlaySortingOrder(), this));
}

int Canvas::OverlaySortingOrder() const {
    return IsRootCanvas() || overrideSorting_ ? sortingOrder_ : RootCanvas()->sortingOrder_;
}

void Canvas::Awake() {
    if (!RectTransform::Of(GetGameObject())) GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    World& world = GetWorld();
    // The canvas registers as both kinds of source and each draw path filters by the current mode,
    // so changing mode or camera needs no new registration.
    world.Service<Renderer>().AddSource(this);
    world.Service<Renderer>().AddOverlaySource(this);
    UiSystem& system = world.Service<UiSystem>();
    system.AddCanvas(this);
    // Places a root at once, so its rect does not wait for the next per-frame placement.
    if (IsRootCanvas()) UpdateRootPlacement();
}

void Canvas::OnDisable() {
    World& world = GetWorld();
    // Services are looked up with a null check here, so disabling still works when one is absent.
    if (auto* renderer = world.FindService<Renderer>()) {
        renderer->RemoveSource(this);
        renderer->RemoveOverlaySource(this);
    }
    if (auto* system = world.FindService<UiSystem>()) system->RemoveCanvas(this);
}

}  // namespace engine
