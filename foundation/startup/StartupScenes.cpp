#include "foundation/startup/StartupScenes.h"

#include "engine/app/Application.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/SplashSceneLoader.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "ui/AudioController.h"
#include "ui/HardwareInputManager.h"

void StartupScenes::BuildPreSplash() {
    auto* root = engine::GameObject::Create("SplashSceneLoader");
    root->SetActive(false);
    root->AddComponent<SplashSceneLoader>();
    root->SetActive(true);
}

namespace {

// The splash artwork: the edition's name under a smiling sun, on the edition's colour.
void BuildSplashArt(engine::Transform* root) {
    const auto* application = engine::Application::Current();
    const bool merrowin = !application || application->PackageId() == MerrowinGameConstants::MERROWIN_BUNDLE_ID;
    auto* cameraObject = engine::GameObject::Create("Main Camera", root);
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(merrowin ? engine::Color{0.36f, 0.62f, 0.93f, 1} : engine::Color{0.42f, 0.74f, 0.42f, 1});
    auto& art = engine::ArtKit::Current();
    auto* sun = engine::GameObject::Create("Logo", root);
    sun->GetTransform()->SetPosition({0, 1, 0});
    sun->AddComponent<engine::SpriteRenderer>()->SetSprite(art.Emoji("\xF0\x9F\x8C\x9E", 256));
    auto* title = engine::GameObject::Create("Title", root);
    title->GetTransform()->SetPosition({0, -2, 0});
    engine::TextStyle style;
    style.pixelSize = 96;
    style.bold = true;
    title->AddComponent<engine::SpriteRenderer>()->SetSprite(art.Text(merrowin ? "Merrowin" : "Mossy Pip", style));
}

}  // namespace

void StartupScenes::BuildSplash() {
    auto* root = engine::GameObject::Create("Splash");
    root->SetActive(false);
    BuildSplashArt(root->GetTransform());
    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->AudioClips.push_back({"logo", engine::AudioClip::Tone("logo", 523.25, kLogoSeconds, 0.3)});
    auto* init = engine::GameObject::Create("TheAllMotherOfInit", root->GetTransform())->AddComponent<TheAllMotherOfInit>();
    init->audioClips = engine::AudioClip::Tone("startup", 659.25, 0.4, 0.3);
    init->audioController = sounds;
    engine::GameObject::Create("HardwareInputManager", root->GetTransform())->AddComponent<HardwareInputManager>();
    root->SetActive(true);
}
