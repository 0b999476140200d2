/*
 * Assembles the loading overlay in code: a dimmed root, a ball image in its middle, a click sound
 * and the UISceneLoader that uses them. The component's settings and references are filled in
 * before the closing SetActive(true).
 */
#include "ui/scene_loading/UISceneLoaderTemplate.h"

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_loading/UISceneLoader.h"

engine::GameObject* UISceneLoaderTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("UISceneLoader", parent, {0.1f, 0.12f, 0.2f, 0.85f});
    root->GetComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);

    auto& art = engine::ArtKit::Current();
    engine::GameObject* ball =
        SceneKit::Object("Loader", root->GetTransform(), {0.5f, 0.5f}, {kLoaderStartX, 0}, {96, 96});
    auto* loader = ball->AddComponent<engine::Image>();
    engine::ShapeStyle circle;
    circle.kind = engine::ShapeKind::Circle;
    circle.fill = {1.0f, 0.78f, 0.2f, 1.0f};
    loader->SetSprite(art.Shape(circle, "UISceneLoader/Ball"));

    auto* click = root->AddComponent<engine::AudioSource>();
    // Without this the click could sound as soon as the overlay becomes active.
    click->SetPlayOnAwake(false);
    // The clip is synthesised on the first build and shared by later ones.
    static const auto clickClip = SoundSynth::Tap("click");
    click->SetClip(clickClip);

    auto* sceneLoader = root->AddComponent<UISceneLoader>();
    // Hidden until it is asked for; its start shows it until the delayed stop.
    sceneLoader->isActiveOnStart = false;
    sceneLoader->Loader = loader;
    sceneLoader->audioSource = click;
    // The ball is placed at -240 and this value is 240, the same distance on the other side of the
    // centre.
    sceneLoader->moveValue = kLoaderEndX;
    root->SetActive(true);
    return root;
}
