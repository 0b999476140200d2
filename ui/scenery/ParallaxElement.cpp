/*
 * Drifts the objects of one scenery layer and brings back those that leave the screen. Init comes
 * first, as it fixes the two edges and collects the children; Move and Reposition then work on
 * that list each frame. Reposition measures an object with RelativeBox, tests it with HasLeft and
 * hands it to one of the two placement methods. There the sign of SpeedRatio decides which edge is
 * the exit and which the entry.
 */
#include "ui/scenery/ParallaxElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/ComponentExtensions.h"

void ParallaxElement::Init(const engine::Bounds& screenBounds, engine::RectTransform* screenRect) {
    const float centre = isHorizontal ? screenBounds.center.x : screenBounds.center.y;
    const float extent = isHorizontal ? screenBounds.extents.x : screenBounds.extents.y;
    MinEdge = centre - extent;
    MaxEdge = centre + extent;
    ScreenRect = screenRect;
    // Clearing first lets Init run again without listing a child twice. Children added later are
    // not moved until the next Init.
    ObjectsInLayer.clear();
    for (engine::GameObject* child : ComponentExtensions::GetFirstLevelChildren(Layer.Get()))
        ObjectsInLayer.emplace_back(child);
}

void ParallaxElement::Move(float distance) {
    const float step = SpeedRatio * distance;
    const engine::Vector3 delta = isHorizontal ? engine::Vector3{step, 0.0f, 0.0f} : engine::Vector3{0.0f, step, 0.0f};
    for (const auto& ref : ObjectsInLayer) {
        if (engine::GameObject* object = ref.Get()) object->GetTransform()->Translate(delta);
    }
}

void ParallaxElement::Reposition() {
    for (auto it = ObjectsInLayer.rbegin(); it != ObjectsInLayer.rend(); ++it) {
        engine::GameObject* object = it->Get();
        engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
        // An object without a rectangle cannot be measured, so it is passed over here although
        // Move still shifts it.
        if (!rect) continue;
        const engine::Bounds box = RelativeBox(*rect);
        if (!HasLeft(box)) continue;
        switch (RepositionMode) {
            case RepositionModes::InfiniteScroll:
                NewPosition(*rect, box.extents);
                break;
            case RepositionModes::RandomScroll:
                NewRandomPosition(*rect, box.extents);
                break;
        }
    }
}

// Going through the world corners takes the object's rotation and scale into account. HasLeft
// compares the result with the screen edges, so the parent's space has to line up with that of the
// parallax rectangle.
engine::Bounds ParallaxElement::RelativeBox(const engine::RectTransform& object) {
    engine::Vector3 corners[4];
    object.GetWorldCorners(corners);
    const engine::Transform* parent = object.Parent();
    auto local = [&](const engine::Vector3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
    // The box starts at a real corner, because starting at the origin would stretch it to include
    // that point.
    engine::Bounds box(local(corners[0]), {});
    for (const auto& corner : corners) box.Encapsulate(local(corner));
    return box;
}

// With edges at -400 and 400, a half-width of 50 and a positive ratio, an object has left once its
// centre reaches 450, as 450 - 50 meets MaxEdge. A ratio of zero never counts as having left.
bool ParallaxElement::HasLeft(const engine::Bounds& box) const {
    const float c = isHorizontal ? box.center.x : box.center.y;
    const float e = isHorizontal ? box.extents.x : box.extents.y;
    if (SpeedRatio > 0.0f) return MaxEdge <= c - e;
    if (SpeedRatio < 0.0f) return MinEdge >= c + e;
    return false;
}

// Continuing that example, the object goes to -400 - 50 = -450, so it touches the entry edge from
// outside and drifts in at once. This takes the anchored position as the centre of the box. The
// other axis keeps its value.
void ParallaxElement::NewPosition(engine::RectTransform& object, const engine::Vector3& extents) const {
    engine::Vector2 position = object.AnchoredPosition();
    const bool forward = SpeedRatio > 0.0f;
    if (isHorizontal) {
        position.x = forward ? MinEdge - extents.x : MaxEdge + extents.x;
    } else {
        position.y = forward ? MinEdge - extents.y : MaxEdge + extents.y;
    }
    object.SetAnchoredPosition(position);
}

void ParallaxElement::NewRandomPosition(engine::RectTransform& object, const engine::Vector3& e) const {
    const engine::RectTransform* screen = ScreenRect.Get();
    const engine::Rect r = screen ? screen->GetRect() : engine::Rect{};
    const bool forward = SpeedRatio > 0.0f;
    engine::Vector2 position;
    // Both bands lie outside the screen; the vertical ones end one extent short of the horizontal ones'.
    if (isHorizontal) {
        // The cross axis is drawn so that the whole box fits the screen: from y = -300 with height
        // 600 and half-height 50, the centre falls between -250 and 250.
        position.y = engine::Random::Range(r.y + e.y, r.y + r.height - e.y);
        // With a width of 800, MinEdge -400 and half-width 50, x falls between -1150 and -450, so
        // objects return after differing delays.
        position.x = forward ? engine::Random::Range(MinEdge - r.width + e.x, MinEdge - e.x)
                             : engine::Random::Range(MaxEdge + e.x, MaxEdge + r.width - e.x);
    } else {
        position.x = engine::Random::Range(r.x + e.x, r.x + r.width - e.x);
        position.y = forward ? engine::Random::Range(MinEdge - r.height - e.y, MinEdge - e.y)
                             : engine::Random::Range(r.y + r.height + e.y, r.y + 2.0f * r.height - 2.0f * e.y);
    }
    object.SetAnchoredPosition(position);
}
