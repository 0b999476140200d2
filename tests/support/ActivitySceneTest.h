#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "TempDir.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "learning_games/shell/ParticleManagers.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace testsupport {

// The world an activity scene is played in: the event system, the finish screen and the scene loader, the
// scene under test with bare stand-ins (a camera) for the scenes its back road leads to, and on request the
// particle holder and a resources folder of the test's own for the bundled files it reads.
class ActivitySceneTest : public FoundationTest {
public:
    ActivitySceneTest() {
        world.Service<engine::EventSystem>();
        engine::TemplateRegistry::Register(FinishUITemplate::kPath, &FinishUITemplate::Build);
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
    }
    ~ActivitySceneTest() override {
        // The scene's particle managers go with the world; the static must not outlive them.
        ParticleManagers::SetInstance(nullptr);
        if (ownResources_) unsetenv("MERROWIN_RESOURCES");
    }

    void RegisterScene(const std::string& name, engine::SceneRegistry::Builder build,
                       std::initializer_list<const char*> standIns = {"ActivitySelection"}) {
        engine::SceneRegistry::Register(name, std::move(build));
        RegisterStandIns(standIns);
    }
    // Scenes that are only a camera, for roads that pass through them.
    static void RegisterStandIns(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            engine::SceneRegistry::Register(
                name, [] { engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>(); });
        }
    }
    void UseParticles() {
        engine::TemplateRegistry::Register(ParticleController::PARTICLE_HOLDER, &ParticlesHolderTemplate::Build);
    }
    // Bundled files come from `resources` from now on.
    void UseOwnResources() {
        setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1);
        ownResources_ = true;
    }
    // Writes a bundled file into `resources` (and reads bundled files from there).
    void WriteResource(const std::filesystem::path& path, const std::string& text) {
        UseOwnResources();
        std::filesystem::create_directories((resources.Path() / path).parent_path());
        std::ofstream(resources.Path() / path) << text;
    }
    void Load(const std::string& scene) { world.Service<engine::SceneManager>().LoadScene(scene); }

    TempDir resources;

private:
    bool ownResources_ = false;
};

}  // namespace testsupport
