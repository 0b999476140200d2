/*
 * Assembles the loading overlay in code: a canvas root with a tinted backdrop, a ball image and a
 * click sound, wired into a UISceneLoader component on the root. The ball and the sound are made
 * first because the component is handed pointers to both. Activating the root is the final step,
 * once the fields are filled.
 */
#include "ui/UISceneLoaderTemplate.h"

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISceneLoader.h"
#include "ui/audio/SoundSynth.h"

engine::GameObject* UISceneLoaderTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject("UISceneLoader", parent, false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::CanvasGroup>();

    // Created before the ball, so it comes first among the root's children. Its alpha of 0.85 lets
    // a little of the scene show through.
    engine::GameObject* backdrop = engine::RectTransform::CreateObject("Backdrop", root->GetTransform());
    engine::RectTransform::Of(backdrop)->StretchToParent();
    backdrop->AddComponent<engine::Image>()->SetColor({0.1f, 0.12f, 0.2f, 0.85f});

    auto& art = engine::ArtKit::Current();
    engine::GameObject* ball = engine::RectTransform::CreateObject("Loader", root->GetTransform());
    auto* ballRect = engine::RectTransform::Of(ball);
    ballRect->SetSizeDelta({96, 96});
    // Only the start of the ball's travel is set here; the end goes to the component below as
    // moveValue.
    ballRect->SetAnchoredPosition({kLoaderStartX, 0});
    auto* loader = ball->AddComponent<engine::Image>();
    engine::ShapeStyle circle;
    circle.kind = engine::ShapeKind::Circle;
    circle.fill = {1.0f, 0.78f, 0.2f, 1.0f};
    loader->SetSprite(art.Shape(circle, "UISceneLoader/Ball"));

    auto* click = root->AddComponent<engine::AudioSource>();
    click->SetPlayOnAwake(false);
    // Synthesized once, on the first Build, and shared by the overlays built after it.
    static const auto clickClip = SoundSynth::Tap("click");
    click->SetClip(clickClip);

    auto* sceneLoader = root->AddComponent<UISceneLoader>();
    // Hidden until it is asked for; its start shows it until the delayed stop.
    sceneLoader->isActiveOnStart = false;
    sceneLoader->Loader = loader;
    sceneLoader->audioSource = click;
    sceneLoader->moveValue = kLoaderEndX;
    // Must stay last: the component should find isActiveOnStart, its image and its source already
    // set when the object becomes active.
    root->SetActive(true);
    return root;
}
