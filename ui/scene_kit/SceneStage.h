#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

// The stage a learning game is built on: an inactive scene root, the main camera and a camera canvas
// scaled from the 1280x720 reference so all of it shows on any window, one canvas unit a pixel of the
// reference and 100 canvas units a world unit. The builder fills it and then activates the root.
class SceneStage {
public:
    static constexpr engine::Vector2 kReference{1280, 720};
    static constexpr float kPlaneDistance = 10;
    static constexpr int kCanvasSortingOrder = 50;

    engine::GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* canvas = nullptr;

    static SceneStage Build(const std::string& sceneName, engine::Color background);
    // A round button as the game overlay draws them: a white disc with a thick coloured rim and an emoji
    // on it; the caller wires its click.
    static engine::Button* RoundButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 position, float size, engine::Color rim, const char* emoji);
};
