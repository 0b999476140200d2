#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class CanvasScaler;
class GameObject;
class Transform;
}  // namespace engine

// The stage a scene is built on: an inactive scene root, the main camera and a canvas scaled from a
// reference layout. The builder fills it and then activates the root.
class SceneStage {
public:
    static constexpr engine::Vector2 kReference{1280, 720};
    static constexpr float kPlaneDistance = 10;
    static constexpr int kCanvasSortingOrder = 50;

    enum class CanvasMode {
        // Drawn over everything the camera shows.
        Overlay,
        // Drawn by the camera, one canvas unit a pixel of the reference and 100 canvas units a world unit,
        // above the world-space art so the buttons stay on top.
        Camera,
    };

    struct Options {
        CanvasMode canvas = CanvasMode::Camera;
        engine::Vector2 reference = kReference;
        // The canvas blends the width and height ratios by this (0 width, 1 height); unset, it expands:
        // the whole reference shows, the longer side of the window gains room.
        std::optional<float> match;
        // One canvas unit a screen pixel, for a layout that places itself by the window.
        bool pixels = false;
    };

    engine::GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    engine::Transform* canvas = nullptr;

    static SceneStage Build(const std::string& sceneName, engine::Color background);
    static SceneStage Build(const std::string& sceneName, engine::Color background, const Options& options);
    // An overlay canvas matching width and height by `match`.
    static Options Overlay(float match, engine::Vector2 reference = kReference);
    // An overlay canvas that keeps the whole reference on screen.
    static Options OverlayExpanded(engine::Vector2 reference);
    // An overlay canvas of screen pixels.
    static Options OverlayPixels();
};
