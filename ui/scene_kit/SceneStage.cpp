#include "ui/scene_kit/SceneStage.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/scene_kit/CanvasUnitCamera.h"
#include "ui/scene_kit/SceneKit.h"

SceneStage SceneStage::Build(const std::string& sceneName, engine::Color background) {
    SceneStage stage;
    stage.root = engine::GameObject::Create(sceneName);
    stage.root->SetActive(false);

    auto* cameraObject = engine::GameObject::Create("Main Camera", stage.root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -kPlaneDistance});
    stage.camera = cameraObject->AddComponent<engine::Camera>();
    stage.camera->SetBackgroundColor(background);

    engine::GameObject* canvasObject = engine::RectTransform::CreateObject("Canvas", stage.root->GetTransform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(stage.camera);
    canvas->SetPlaneDistance(kPlaneDistance);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // Expand: the whole reference shows, the longer side of a portrait window gains room.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Above the world-space art of the game, so its buttons stay on top.
    canvas->SetSortingOrder(kCanvasSortingOrder);
    stage.canvas = canvasObject->GetTransform();

    auto* fit = cameraObject->AddComponent<CanvasUnitCamera>();
    fit->scaler = scaler;
    fit->Fit();
    return stage;
}

engine::Button* SceneStage::RoundButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                        engine::Vector2 position, float size, engine::Color rim, const char* emoji) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc;
    disc.kind = engine::ShapeKind::Circle;
    disc.width = disc.height = static_cast<int>(size);
    disc.fill = engine::Color::White();
    disc.outline = rim;
    disc.outlineWidth = 12;
    engine::Button* button = SceneKit::PictureButton(name, parent, art.Shape(disc), anchor, position);
    engine::Image* face = SceneKit::Picture("Face", button->GetTransform(),
                                            art.Emoji(emoji, static_cast<int>(size * 0.62f)), {0.5f, 0.5f}, {0, 0});
    face->SetRaycastTarget(false);
    return button;
}
