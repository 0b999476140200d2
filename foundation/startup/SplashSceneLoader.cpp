/*
 * Runs when the component starts; the application and the loader are each skipped if absent, and
 * the flag is written either way.
 */
#include "foundation/startup/SplashSceneLoader.h"

#include "engine/app/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "ui/scene_loading/UISceneLoader.h"

void SplashSceneLoader::Start() {
    engine::PlayerPrefs::SetInt("isFirstEntry", 0);
    if (auto* application = engine::Application::Current()) application->SetTargetFrameRate(60);
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene("Splash", false);
}
