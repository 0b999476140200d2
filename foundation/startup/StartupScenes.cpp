#include "foundation/startup/StartupScenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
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

void StartupScenes::BuildSplash() {
    auto* root = engine::GameObject::Create("Splash");
    root->SetActive(false);
    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->AudioClips.push_back({"logo", engine::AudioClip::Tone("logo", 523.25, kLogoSeconds, 0.3)});
    auto* init = engine::GameObject::Create("TheAllMotherOfInit", root->GetTransform())->AddComponent<TheAllMotherOfInit>();
    init->audioClips = engine::AudioClip::Tone("startup", 659.25, 0.4, 0.3);
    init->audioController = sounds;
    engine::GameObject::Create("HardwareInputManager", root->GetTransform())->AddComponent<HardwareInputManager>();
    root->SetActive(true);
}
