#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"
#include "ui/pages/GameInitializer.h"

namespace testsupport {

// A world with a data folder and preference store, the loading overlay's template and a handful of plain
// scenes, with the app log and the run report captured.
class SceneSwitchingTest : public WorldTest {
public:
    static constexpr long long kEnoughFramesForALoad = 40;

    SceneSwitchingTest() {
        world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        world.Service<engine::PreferenceStore>();
        engine::Log::SetAppLogEnabled(true);
        engine::Log::SetRunReportEnabled(true);
        for (const char* name : {"Splash", "MainMenu", "Story", "Video", "ActivitySelection", "PuzzleActivity",
                                 "ColoringActivity", "TracingMain", "TracingGame"}) {
            const std::string scene = name;
            engine::SceneRegistry::Register(scene, [scene] { engine::GameObject::Create(scene + " root"); });
        }
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
        Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded = false;
    }

    std::string Active() const { return scenes.ActiveSceneName(); }
    // Loads a scene directly, as the start-up road does.
    void Enter(const std::string& name) {
        scenes.LoadScene(name);
        Step();
    }
    // Steps until the scene is active; false when it never comes.
    bool StepUntilScene(const std::string& name, long long maxFrames = kEnoughFramesForALoad) {
        for (long long i = 0; i < maxFrames && Active() != name; ++i) Step();
        return Active() == name;
    }
    // The loader made from its template, past its first second (shown at start, hidden again after 1 s).
    UISceneLoader* SettledLoader() {
        UISceneLoader* loader = UISceneLoader::Instance();
        Step(70);
        return loader;
    }

    TempDir dataDir;
    LogCapture log;
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
};

}  // namespace testsupport
