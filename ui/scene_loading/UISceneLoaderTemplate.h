#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The template "UISceneLoader": the full-screen loading overlay, a dimmed screen with a ball rolling across
// it, and the click of InterruptToMain.
class UISceneLoaderTemplate {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr float kLoaderStartX = -240.0f;
    static constexpr float kLoaderEndX = 240.0f;

    static engine::GameObject* Build(engine::Transform* parent);
};
