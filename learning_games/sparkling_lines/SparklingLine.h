#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

class SparkingAssetEffect;

// A drawn line that becomes a fuse when the finger lifts: a spark runs along it from where the drawing
// began to where it ended, eating it point by point, and a firework goes off at the end. A line burns
// once: later releases (a tap during the burn, or the next line's release while this one is still
// there) leave it alone, so each line makes one spark and one firework.
class SparklingLine : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector3> myPoints;
    double timeCount = 0;
    int indexRemove = 0;
    engine::Vector3 lastPos{};
    engine::Ref<SparkingAssetEffect> SparklingAsset;
    // The spark copy's system, in a colour of its own.
    engine::Ref<engine::ParticleSystem> burningParticle;

    bool HasBurnStarted() const { return burnStarted_; }
    // A colour index in [0, 6).
    static int returnRandomColor();

protected:
    void Start() override;
    void Update() override;

private:
    void StartBurn();
    engine::Routine Burn(engine::Ref<engine::GameObject> spark);

    bool burnStarted_ = false;
};
