#pragma once

namespace engine {

class Collider2D;

// Trigger messages on the fixed step: enter on the first step two colliders overlap (one of them a trigger),
// stay on each later step, exit on the first step they no longer do (or when one is disabled or destroyed).
// Components on both objects get them; `other` is the collider of the other object.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
