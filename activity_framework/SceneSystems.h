#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What every menu and game scene carries besides its own content: the popup host on a canvas of its
// own above the scene, the controller that reaches it, the named popups, the app-wide sounds and the
// screen capture.
class SceneSystems {
public:
    // Above the scene's canvas, below the app-wide dialog (1001) and toast (1005).
    static constexpr int kPopupSortingOrder = 100;

    static engine::GameObject* Place(engine::Transform* sceneRoot);
};
