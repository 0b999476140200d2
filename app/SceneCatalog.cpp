#include "SceneCatalog.h"

#include "AppManagers.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/startup/StartupScenes.h"

void SceneCatalog::RegisterAll() {
    engine::SceneRegistry::Register(StartupScenes::kPreSplash, &StartupScenes::BuildPreSplash);
    engine::SceneRegistry::Register(StartupScenes::kSplash, [] {
        AppManagers::Build();
        StartupScenes::BuildSplash();
    });
}
