/*
 * Builds the frame of a scene: an inactive root, a camera and a canvas, with a scaler unless
 * pixels are asked for. Build returns them as plain pointers in a SceneStage, and the caller fills
 * the canvas and then activates the root. The helpers at the end only prepare Options for overlay
 * canvases. In camera mode a CanvasUnitCamera is added as well, once the scaler it reads has been
 * set up.
 */
#include "ui/scene_kit/SceneStage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene_kit/CanvasUnitCamera.h"

SceneStage SceneStage::Build(const std::string& sceneName, engine::Color background) {
    // A separate overload, because a default argument of Options{} would need the nested struct's
    // member initializers before the class is complete.
    return Build(sceneName, background, Options{});
}

SceneStage SceneStage::Build(const std::string& sceneName, engine::Color background, const Options& options) {
    SceneStage stage;
    stage.root = engine::GameObject::Create(sceneName);
    // Switched off before any child exists, so the components added below are configured before
    // they wake.
    stage.root->SetActive(false);

    const bool onCamera = options.canvas == CanvasMode::Camera;
    auto* cameraObject = engine::GameObject::Create("Main Camera", stage.root->GetTransform());
    cameraObject->SetTag("MainCamera");
    // The camera stands at z = -10 and the canvas plane is 10 in front of it, which puts the
    // canvas at world z = 0. Both numbers come from kPlaneDistance and must stay equal.
    if (onCamera) cameraObject->GetTransform()->SetPosition({0, 0, -kPlaneDistance});
    stage.camera = cameraObject->AddComponent<engine::Camera>();
    stage.camera->SetBackgroundColor(background);

    engine::GameObject* canvasObject = engine::RectTransform::CreateObject("Canvas", stage.root->GetTransform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    stage.canvas = canvasObject->GetTransform();
    // In pixel mode stage.scaler stays null, and options.reference and options.match are not read.
    if (!options.pixels) {
        stage.scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        stage.scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        stage.scaler->SetReferenceResolution(options.reference);
        // Tests whether a value is set, not the value itself: a match of 0 is a real choice and
        // follows the width.
        if (options.match) {
            stage.scaler->SetMatchWidthOrHeight(*options.match);
        } else {
            stage.scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        }
    }
    if (!onCamera) return stage;

    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(stage.camera);
    canvas->SetPlaneDistance(kPlaneDistance);
    canvas->SetSortingOrder(kCanvasSortingOrder);
    auto* fit = cameraObject->AddComponent<CanvasUnitCamera>();
    fit->scaler = stage.scaler;
    // Needs the scaler assigned on the line above. Awake has not run yet under the inactive root,
    // so the size is set here by hand.
    fit->Fit();
    return stage;
}

SceneStage::Options SceneStage::Overlay(float match, engine::Vector2 reference) {
    Options options;
    options.canvas = CanvasMode::Overlay;
    options.reference = reference;
    options.match = match;
    return options;
}

SceneStage::Options SceneStage::OverlayExpanded(engine::Vector2 reference) {
    Options options;
    options.canvas = CanvasMode::Overlay;
    // `match` is left unset, which makes Build choose the Expand mode.
    options.reference = reference;
    return options;
}

SceneStage::Options SceneStage::OverlayPixels() {
    Options options;
    options.canvas = CanvasMode::Overlay;
    options.pixels = true;
    return options;
}
