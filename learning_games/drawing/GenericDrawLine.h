#pragma once

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

// Records the finger's stroke while it is pressed inside a 2D collider (the drawing frame): a point each
// frame it has moved more than `threshold` from the last one, handed to the current stroke's line. A press
// starts a new stroke only when the last one got points; a release asks whether the drawing may proceed.
class GenericDrawLine : public engine::Component {
public:
    std::vector<engine::Vector3> linePoints;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float startWidth = 1;
    float endWidth = 1;
    float threshold = 0.001f;
    engine::Ref<engine::Camera> thisCamera;
    int lineCount = 0;
    engine::Vector3 lastPos{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max()};
    bool isNewLineRequired = true;

    // A new, empty stroke when one is due.
    void SetNewLine();
    void UpdateLine();

protected:
    void Awake() override;
    void Update() override;
};
