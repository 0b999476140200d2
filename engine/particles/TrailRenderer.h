#pragma once

#include <string>
#include <vector>

#include "ColorGradient.h"
#include "LineLook.h"
#include "LineMesh.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Drawable.h"

namespace engine {

// A line left behind a moving object: after each frame's movement it adds the object's world position
// once it is `minVertexDistance` from the last point, and forgets points older than `time` seconds.
// The start width and colour are at the object, the end ones at the oldest point.
class TrailRenderer : public Component, public DrawSource, public Drawable, public LineLook {
public:
    double time = 5.0;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool useUnscaledTime = false;

    void Clear() { points_.clear(); }
    // Stored points, oldest first (the object's live position is drawn after them).
    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    // Adds a point now, whatever the distance.
    void AddPosition(const Vector3& worldPosition);

    // One frame of `seconds`: ages the points and samples the object.
    void Advance(double seconds);

    void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) const override;
    void Draw(DrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };

    std::vector<Point> points_;
    double now_ = 0.0;
    mutable LineMesh mesh_;
};

}  // namespace engine
