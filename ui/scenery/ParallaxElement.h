#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// One layer of a ParallaxUGUI: the direct children of `Layer` drift along one axis at SpeedRatio times
// the parallax speed (the sign gives the direction); one that has wholly left the screen comes back in
// from the other edge, just outside it (InfiniteScroll) or at a random place outside it (RandomScroll).
class ParallaxElement {
public:
    enum class RepositionModes { InfiniteScroll = 0, RandomScroll = 1 };

    engine::Ref<engine::GameObject> Layer;
    RepositionModes RepositionMode = RepositionModes::InfiniteScroll;
    float SpeedRatio = 1.0f;
    // The screen's edges along the layer's axis.
    float MinEdge = 0.0f;
    float MaxEdge = 0.0f;
    bool isHorizontal = true;
    // The parallax object's rectangle.
    engine::Ref<engine::RectTransform> ScreenRect;
    std::vector<engine::Ref<engine::GameObject>> ObjectsInLayer;

    void Init(const engine::Bounds& screenBounds, engine::RectTransform* screenRect);
    // Moves every object along its own axis by SpeedRatio * distance.
    void Move(float distance);
    void Reposition();

    // An object's box in its parent's space.
    static engine::Bounds RelativeBox(const engine::RectTransform& object);

private:
    bool HasLeft(const engine::Bounds& box) const;
    void NewPosition(engine::RectTransform& object, const engine::Vector3& extents) const;
    void NewRandomPosition(engine::RectTransform& object, const engine::Vector3& extents) const;
};
