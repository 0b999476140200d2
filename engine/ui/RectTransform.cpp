/*
 * Computes a UI rectangle from its parent's rect, anchors, pivot and size delta, and converts
 * between anchored and local positions. Only the local position is stored, so an anchored position
 * has to be read before anything its reference point depends on changes, and written back
 * afterwards. ChangeRect does this for the descendants, while the setters passing through it do
 * the same for the rect itself. Sizes are worked out on demand by walking up the parents, and rect
 * changes made through the setters end by marking the layout dirty.
 */
#include "RectTransform.h"

#include <algorithm>
#include <array>

#include "LayoutRebuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct PresetAnchors {
    Vector2 min;
    Vector2 max;
    Vector2 pivot;
};

// Indexed by AnchorPreset.
constexpr std::array<PresetAnchors, 16> kPresets{{
    {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},  // TopLeft
    {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},  // TopCenter
    {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}},  // TopRight
    {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}},  // MiddleLeft
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},  // MiddleCenter
    {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}},  // MiddleRight
    {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},  // BottomLeft
    {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},  // BottomCenter
    {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},  // BottomRight
    {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}},  // HorStretchTop
    {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}},  // HorStretchMiddle
    {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}},  // HorStretchBottom
    {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}},  // VertStretchLeft
    {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}},  // VertStretchCenter
    {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}},  // VertStretchRight
    {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}},  // StretchAll
}};

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

GameObject* RectTransform::CreateObject(std::string name, Transform* parent, bool active) {
    GameObject* object = GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
    if (object && !active) object->SetActive(false);
    return object;
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

// With an empty parent rect the anchors add nothing, so the size is the size delta alone.
Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 lo = parent.Min() + Vector2::Scale(parent.Size(), anchorMin_);
    const Vector2 hi = parent.Min() + Vector2::Scale(parent.Size(), anchorMax_);
    return lo + Vector2::Scale(hi - lo, pivot_);
}

Vector2 RectTransform::AnchoredPosition() const { return LocalPosition().XY() - AnchorReference(); }

// Leaves the layout unmarked, so that ChangeRect can restore many rects and mark once. The depth
// (z) is kept.
void RectTransform::SetAnchoredPositionOnly(Vector2 value) {
    const Vector2 p = AnchorReference() + value;
    SetLocalPosition({p.x, p.y, LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SetAnchoredPositionOnly(value);
    MarkLayoutDirty();
}

// Stops at a plain transform: rects below one see an empty parent rect, so a change of this rect
// does not move their reference points.
void RectTransform::CollectAnchored(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            out.emplace_back(rect, rect->AnchoredPosition());
            rect->CollectAnchored(out);
        }
    }
}

template <class Change>
void RectTransform::ChangeRect(Change&& change) {
    // The snapshot must come before the change, because a child's anchored position is derived
    // from this rect's current size and pivot.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectAnchored(kept);
    change();
    // A rect never depends on positions, so the order of restoring does not matter.
    for (auto& [rect, anchored] : kept) rect->SetAnchoredPositionOnly(anchored);
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeRect([&] {
        // Read under the old anchors and written under the new ones; the other way round, the kept
        // value would already be measured from the moved reference point. The setters below follow
        // the same order.
        const Vector2 anchored = AnchoredPosition();
        anchorMin_ = value;
        SetAnchoredPositionOnly(anchored);
    });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        anchorMax_ = value;
        SetAnchoredPositionOnly(anchored);
    });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        anchorMin_ = min;
        anchorMax_ = max;
        SetAnchoredPositionOnly(anchored);
    });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        pivot_ = value;
        SetAnchoredPositionOnly(anchored);
    });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        sizeDelta_ = value;
        SetAnchoredPositionOnly(anchored);
    });
}

// The offsets are the distances from the anchor corners to the rect's own corners. With anchored
// position 0, size delta -20 and pivot 0.5 they are 10 and -10, an inset of 10 on both sides.
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower corner while the upper one stays. From size delta 100, pivot 0.5 and
    // anchored 0, raising the offset from -50 to -30 shifts by 20: the delta becomes 80 and the
    // anchored position 10, so the upper offset is still 50.
    const Vector2 shift = value - OffsetMin();
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        sizeDelta_ -= shift;
        SetAnchoredPositionOnly(anchored + Vector2::Scale(shift, Vector2::One() - pivot_));
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - OffsetMax();
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        sizeDelta_ += shift;
        // The mirror case: growth goes to the upper side, so the pivot moves by only its own share
        // of the shift and the lower offset stays put.
        SetAnchoredPositionOnly(anchored + Vector2::Scale(shift, pivot_));
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    Vector2 parentSize = ParentRect().Size();
    Vector2 span = anchorMax_ - anchorMin_;
    // Takes off the part the anchors already span: for size 300 in an 800 wide parent with a span
    // of 0.5, the delta is 300 - 400 = -100. The other axis keeps its delta.
    Along(delta, a) = size - Along(parentSize, a) * Along(span, a);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const int a = vertical ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    ChangeRect([&] {
        Vector2 anchored = AnchoredPosition();
        Along(anchorMin_, a) = far ? 1.0f : 0.0f;
        Along(anchorMax_, a) = far ? 1.0f : 0.0f;
        // With both anchors on the same edge the span is zero, so the size delta is the whole
        // length.
        Along(sizeDelta_, a) = size;
        const float pivot = Along(pivot_, a);
        // The anchored position locates the pivot, not the edge. Inset 10, size 100 and pivot 0.5
        // give 60 from a near edge and -60 from a far one, where inward is negative.
        Along(anchored, a) = far ? -inset - size * (1.0f - pivot) : inset + size * pivot;
        SetAnchoredPositionOnly(anchored);
    });
}

void RectTransform::SetAnchorPreset(AnchorPreset preset, bool setPivot, bool setPosition) {
    const PresetAnchors& p = kPresets[static_cast<std::size_t>(preset)];
    ChangeRect([&] {
        const Vector2 anchored = AnchoredPosition();
        anchorMin_ = p.min;
        anchorMax_ = p.max;
        if (setPivot) pivot_ = p.pivot;
        // The size delta is not touched, so a stretching preset keeps it as extra size: a delta of
        // 100 leaves the rect 100 larger than the anchors' span.
        SetAnchoredPositionOnly(setPosition ? Vector2{} : anchored);
    });
}

// The pivot is kept; with no size delta and a zero anchored position, the rect matches the
// parent's for any pivot.
void RectTransform::StretchToParent() {
    ChangeRect([&] {
        anchorMin_ = {0.0f, 0.0f};
        anchorMax_ = {1.0f, 1.0f};
        sizeDelta_ = {0.0f, 0.0f};
        SetAnchoredPositionOnly({0.0f, 0.0f});
    });
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Affine2D m = LocalToWorldMatrix();
    corners[0] = m.Point(Vector3{r.x, r.y, 0.0f});
    corners[1] = m.Point(Vector3{r.XMax(), r.y, 0.0f});
    corners[2] = m.Point(Vector3{r.XMax(), r.YMax(), 0.0f});
    corners[3] = m.Point(Vector3{r.x, r.YMax(), 0.0f});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 lo{c[0].x, c[0].y};
    Vector2 hi = lo;
    // All corners are compared, since rotation can make any of them the extreme one.
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
    const Vector3 world =
        camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3{screen.x, screen.y, 0.0f};
    return rect.InverseTransformPoint(world).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    // Testing in local space follows a rotated or scaled rect exactly, where the box from
    // WorldRect would also take in points outside it.
    const Vector2 local = ScreenPointToLocalPoint(*this, screen, camera);
    const Rect r = GetRect();
    // Edges count as inside on both sides, so a point on a shared border hits either neighbour.
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    // The anchored positions below hang on this rect's size, which the new parent may change.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    CollectAnchored(kept);
    const Transform* before = Parent();
    if (worldPositionStays) {
        Transform::SetParent(parent, true);
    } else {
        // The local layout (anchored position, size delta) is what stays.
        const Vector2 anchored = AnchoredPosition();
        Transform::SetParent(parent, false);
        // The value read under the old parent is applied against the new parent's reference point,
        // so the local position may change.
        SetAnchoredPositionOnly(anchored);
    }
    // With the same parent as before, the descendants' reference points have not moved, so there
    // is nothing to restore or mark.
    if (Parent() == before) return;
    for (auto& [rect, anchored] : kept) rect->SetAnchoredPositionOnly(anchored);
    MarkLayoutDirty();
}

void RectTransform::CopyLocalPlacement(const Transform& from) {
    Transform::CopyLocalPlacement(from);
    const auto* rect = dynamic_cast<const RectTransform*>(&from);
    if (!rect) return;
    anchorMin_ = rect->anchorMin_;
    anchorMax_ = rect->anchorMax_;
    pivot_ = rect->pivot_;
    sizeDelta_ = rect->sizeDelta_;
    // This has to follow the field copies, since the reference point is computed from them. The
    // source's value is measured against its own parent and reapplied against this one's.
    SetAnchoredPositionOnly(rect->AnchoredPosition());
}

void RectTransform::MarkLayoutDirty() {
    if (GetGameObject()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

}  // namespace engine
