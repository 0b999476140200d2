#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/cards/BezierCurve.h"

namespace Kestrelwood::Common {

// Lays a hand of cards out along a cubic Bézier curve given by four transforms of the scene, and orders the
// cards' siblings so they overlap the way the hand fans.
class BezierCards : public engine::Component {
public:
    using Cards = std::vector<engine::Ref<engine::Transform>>;

    engine::Ref<engine::Transform> curveStartPoint;
    engine::Ref<engine::Transform> curveEndControl;
    engine::Ref<engine::Transform> curveStartControl;
    engine::Ref<engine::Transform> curveEndPoint;
    float _randomRot = 30;

    // From the start of the curve to its end; with manualRotation each card gets a random tilt instead of
    // the curve's heading. Each card goes to the end of its siblings.
    void LeftAlignment(const Cards& cards, bool manualRotation);
    // From the end of the curve to its start; each card goes to the front of its siblings.
    void RightAlignment(const Cards& cards);
    // From the middle outwards, alternating either side.
    void CenterAlignment(const Cards& cards);

    // The parameter step between neighbouring cards of the last layout.
    float Difference() const { return _difference; }

private:
    // False (with one log line) when a curve transform is missing.
    bool Prepare(const Cards& cards);

    float _difference = 0;
    BezierCurve ltPath;
};

}  // namespace Kestrelwood::Common
