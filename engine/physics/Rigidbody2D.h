#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// A body for the colliders on its object and below. Only as much as the app uses: kinematic motion by a
// velocity or MovePosition on the fixed step, and the simulated switch (off: its colliders take part in
// nothing). Dynamic bodies move like kinematic ones: there is no gravity, mass or collision response.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType GetBodyType() const { return bodyType_; }
    void SetBodyType(BodyType type) { bodyType_ = type; }
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }
    const Vector2& Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }

    // Moves the object there at the next fixed step (instead of the velocity's move).
    void MovePosition(Vector2 position) { moveTarget_ = position; }

    // Called by the physics world once per fixed step.
    void ApplyMotion(double deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BodyType bodyType_ = BodyType::Kinematic;
    bool simulated_ = true;
    Vector2 velocity_{};
    std::optional<Vector2> moveTarget_;
};

}  // namespace engine
