#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The look of the parental gate: a dimmed screen, a rounded panel with the prompt, the code words in a
// dark box, a keypad of nine big keys and a close button, and the gate's own sounds. Made hidden.
class ParentalLockTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent);
};
