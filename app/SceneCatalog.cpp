#include "SceneCatalog.h"

#include <string>

#include "AppManagers.h"
#include "activity_framework/ActivityScene.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/startup/StartupScenes.h"
#include "main_menu/MainMenuScene.h"
#include "ui/EScenes.h"

void SceneCatalog::RegisterAll() {
    engine::SceneRegistry::Register(StartupScenes::kPreSplash, &StartupScenes::BuildPreSplash);
    engine::SceneRegistry::Register(StartupScenes::kSplash, [] {
        // The scene first: a changed app version wipes the preferences before the managers load the state record.
        StartupScenes::BuildSplash();
        AppManagers::Build();
    });
    engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
    // Every other scene is an activity screen, built by its name.
    for (EScenes scene : EnumeratorExtensions::GetValues<EScenes>()) {
        if (EnumeratorExtensions::IsEither(scene, {EScenes::PreSplash, EScenes::Splash, EScenes::MainMenu})) continue;
        const std::string name = EnumeratorExtensions::GetDescription(scene);
        engine::SceneRegistry::Register(name, [name] { ActivityScene::Build(name); });
    }
}
