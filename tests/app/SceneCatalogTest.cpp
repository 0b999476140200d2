/*
 * Checks that scene names, the scene enum and the wheel's menu agree with the scenes that are
 * registered. Each test fills the registry, sets up a world on a temporary folder with unreachable
 * content, and loads real scenes in it. One walks through the enum and expects every scene to
 * build with no error logged. The other goes from each cabin's key through the menu table to a
 * scene name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneCatalog.h"
#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuScene.h"
#include "platform/Platform.h"
#include "ui/scene_loading/EScenes.h"

namespace {

// A world whose app reads the edition's package id, with its own data folder and no network.
void ConfigureApp(engine::World& world, const std::string& packageId, const testsupport::TempDir& dataDir) {
    // Runs before any scene is loaded, because scenes read the package id and the platform as they
    // build. Callers declare the folder before the world, so the world is gone when the folder is
    // removed.
    auto& application = world.Service<engine::Application>();
    application.SetPackageId(packageId);
    application.SetPersistentDataPath(dataDir.Path());
    world.Service<engine::PreferenceStore>();
    platform::PlatformSettings settings;
    settings.dataFolder = dataDir.Path();
    settings.contentUrl = "file:///nonexistent";
    settings.offline = true;
    world.Service<platform::Platform>().Configure(std::move(settings));
}

TEST(SceneCatalogTest, EverySceneIsRegisteredAndBuildsWithoutAnError) {
    testsupport::TempDir dataDir;
    engine::World world;
    ConfigureApp(world, "com.brelmor.merrowin", dataDir);
    SceneCatalog::RegisterAll();

    std::vector<std::string> errors;
    // Collects error lines only; lines of other levels do not fail a scene.
    auto previous = engine::Log::SetSink([&errors](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
    auto& scenes = world.Service<engine::SceneManager>();
    // "PreSplash" goes on to "Splash" by itself a few frames later, so it comes last.
    auto values = EnumeratorExtensions::GetValues<EScenes>();
    // Moves the first value to the end and relies on "PreSplash" being first in the enum:
    // PreSplash, Splash, X becomes Splash, X, PreSplash.
    std::rotate(values.begin(), values.begin() + 1, values.end());
    for (EScenes scene : values) {
        const std::string name = EnumeratorExtensions::GetDescription(scene);
        ASSERT_TRUE(engine::SceneRegistry::Contains(name)) << name;
        // Emptied before each load so that a failure is reported under the scene being loaded.
        errors.clear();
        scenes.LoadScene(name);
        // One frame to build the scene and one for its first update.
        world.StepFrames(2);
        EXPECT_EQ(scenes.ActiveSceneName(), name);
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
    }
    engine::Log::SetSink(previous);
}

// Every cabin of the wheel, in both editions and shown or hidden, opens a scene the catalogue registers.
TEST(SceneCatalogTest, EveryCabinOfBothEditionsNamesARegisteredScene) {
    // Registered here as well, so this test can run alone.
    SceneCatalog::RegisterAll();
    for (const char* packageId : {"com.brelmor.merrowin", "com.lunabell.pebblix"}) {
        SCOPED_TRACE(packageId);
        testsupport::TempDir dataDir;
        engine::World world;
        ConfigureApp(world, packageId, dataDir);
        world.Service<engine::SceneManager>().LoadScene(MainMenuScene::kName);
        world.StepFrames(2);

        // The flag includes inactive objects, which is how the hidden cabins are found.
        const auto cabins = engine::GameObject::FindObjectsOfType<FerrisCabin>(true);
        // Without cabins the loop below would pass having checked nothing.
        ASSERT_FALSE(cabins.empty());
        for (const FerrisCabin* cabin : cabins) {
            const int index = FerrisWheelController::IndexOfKey(cabin->Key());
            // Has to stop the test here, because the index is used on the table straight after; a
            // negative one would read outside it.
            ASSERT_GE(index, 0) << cabin->GetGameObject()->Name();
            const std::string scene =
                EnumeratorExtensions::GetDescription(FerrisWheelController::Menuitems[std::size_t(index)].second);
            EXPECT_TRUE(engine::SceneRegistry::Contains(scene))
                << cabin->GetGameObject()->Name() << " opens \"" << scene << "\"";
        }
    }
}

}  // namespace
