#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class Collider2D;
class Image;
class Transform;
}  // namespace engine

enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };
enum class ShapeType { Horizontal = 0, Vertical = 1 };

// One stroke of a tracing figure. Its children: the filled image tagged "Fill", the start spot "Start"
// (tagged "Start", with a collider), the order markers under "Numbers" (tagged "Number") and colliders
// tagged "Collider" over the stroke's body.
class Path : public engine::Component {
public:
    static constexpr const char* kFillTag = "Fill";
    static constexpr const char* kStartName = "Start";
    static constexpr const char* kStartTag = "Start";
    static constexpr const char* kNumbersName = "Numbers";
    static constexpr const char* kNumberTag = "Number";
    static constexpr const char* kColliderTag = "Collider";
    static constexpr const char* kSelectParameter = "Select";
    static constexpr float kDimmedMarkerAlpha = 0.3f;

    bool flip = false;
    bool completed = false;
    FillMethod fillMethod = FillMethod::Radial;
    ShapeType type = ShapeType::Vertical;
    float offset = 90;
    float completeOffset = 0.85f;
    engine::Ref<engine::Transform> firstNumber, secondNumber;
    bool autoFill = false;
    bool quarterRestriction = true;
    float radialAngleOffset = 0;
    // The stroke's centre line in its own local units, start first: where the demonstration hand moves.
    std::vector<engine::Vector2> guide;

    void SetNumbersStatus(bool on);
    void SetNumbersVisibility(bool visible);
    void EnableStartCollider();
    void DisableStartCollider();
    // Runs the fill image up to 1.
    void AutoFill();
    // Markers back, not completed, and the fill drains to 0.
    void Reset();

    engine::Image* FillImage() const;
    engine::Collider2D* StartCollider() const;

private:
    engine::Routine AutoFillRoutine();
    engine::Routine DrainRoutine();
};
