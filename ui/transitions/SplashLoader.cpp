#include "ui/transitions/SplashLoader.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

void SplashLoader::Awake() {
    ShowText(false);
    UseOwnCanvas();
    initilizeLoader();
    // Shown before the panel set-up, which hides it again in the "Splash" scene.
    ActivatePanel(false);
    OverlaySingleton::Awake();
}

void SplashLoader::Start() { OnAppFirstRun(); }

void SplashLoader::initilizeLoader() { BuildSpinner(true); }

void SplashLoader::OnAppFirstRun() {
    engine::PlayerPrefs::SetInt("isFirstEntry", 0);
    // The desktop renderer has no vertical-sync switch to turn off; the frame rate is the clock's.
    if (auto* application = engine::Application::Current()) application->SetTargetFrameRate(kTargetFrameRate);
}

void SplashLoader::StartLoader() {
    if (engine::Text* version = VersionText.Get()) version->GetGameObject()->SetActive(false);
    SpinnerOverlay::StartLoader();
}

void SplashLoader::SetVersion(const std::string& text) {
    engine::Text* version = VersionText.Get();
    if (!version || version->GetGameObject()->ActiveSelf()) return;
    version->GetGameObject()->SetActive(true);
    version->SetText(kVersionPrefix + text);
}
