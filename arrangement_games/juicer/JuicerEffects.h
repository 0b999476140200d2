#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The juicer's celebrations, drawn inside the scene's canvas: the templates a drop copies (stars first,
// then hearts, sparkles and bubbles) and the confetti over the finished glass.
class JuicerEffects {
public:
    // Hidden templates under `parent`, in canvas units a copy multiplies by its scale.
    static std::vector<engine::GameObject*> Templates(engine::Transform* parent);
    static engine::GameObject* Confetti(engine::Transform* parent, float width);
};
