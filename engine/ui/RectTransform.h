#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AnchorPreset.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors (normalised
// points of the parent rect), a pivot (normalised point of its own rect), an anchored position (pivot
// relative to the anchors' reference point) and a size delta (size beyond the anchors' span).
//
// The local position stays the transform's truth, as for any transform; the anchored position is read
// from it. When a rectangle changes, every descendant keeps its anchored position, so a stretched child
// follows a resized parent. A parent without a RectTransform counts as an empty rect at its origin.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // A new active object with a RectTransform (inactive when `active` is false, for scene builders).
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
    // The object's RectTransform, or nullptr when it has a plain transform.
    static RectTransform* Of(const GameObject* object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the rect so the pivot lands on the new point of it (the anchored position is kept).
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rect in local space (its min corner is minus the pivot times the size).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // The parent's rect in the parent's local space.
    Rect ParentRect() const;
    // Corners in world space, counter-clockwise from the bottom-left: bottom-left, bottom-right, top-right,
    // top-left (the order DrawContext takes).
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Axis-aligned world box around the corners.
    Rect WorldRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of the axis to one parent edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The anchors of a preset; optionally the pivot too, and the position to the anchors' point.
    void SetAnchorPreset(AnchorPreset preset, bool setPivot = false, bool setPosition = false);
    // Anchors on the parent's corners with zero offsets: exactly the parent's rect.
    void StretchToParent();

    // A screen point (pixels from the bottom-left) in this rect's local space, through `camera` (nullptr:
    // screen pixels are world units, as on an overlay canvas).
    static Vector2 ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

    void SetParent(Transform* parent, bool worldPositionStays = true) override;
    void CopyLocalPlacement(const Transform& from) override;
    std::unique_ptr<Transform> NewOfSameType() const override { return std::make_unique<RectTransform>(); }

private:
    // The point the anchored position counts from, in the parent's local space.
    Vector2 AnchorReference() const;
    void SetAnchoredPositionOnly(Vector2 value);
    // Runs `change` on this rect while every descendant keeps its anchored position.
    template <class Change>
    void ChangeRect(Change&& change);
    void CollectAnchored(std::vector<std::pair<RectTransform*, Vector2>>& out) const;
    void MarkLayoutDirty();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
