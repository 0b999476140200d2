#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/PopUpBoxTemplate.h"
#include "ui/dialogs/ToastTemplate.h"

namespace testsupport {

// A world with a data folder and preference store, the dialog's and the toast's templates, the back-key
// service, two plain scenes ("Splash" and "Menu", entered at start) and the run report captured.
class DialogTest : public WorldTest {
public:
    // Enough frames for a 0.2 s fade in the fixed step.
    static constexpr long long kFade = 15;

    DialogTest() {
        world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        world.Service<engine::PreferenceStore>();
        engine::Log::SetAppLogEnabled(true);
        engine::Log::SetRunReportEnabled(true);
        engine::TemplateRegistry::Register(PopUpBoxTemplate::kPath, &PopUpBoxTemplate::Build);
        engine::TemplateRegistry::Register(ToastTemplate::kPath, &ToastTemplate::Build);
        for (const char* name : {"Splash", "Menu"}) engine::SceneRegistry::Register(name, [] {});
        Enter("Menu");
        engine::Object::DontDestroyOnLoad(engine::GameObject::Create("Input")->AddComponent<HardwareInputManager>());
        Step();
    }

    void Enter(const std::string& scene) {
        scenes.LoadScene(scene);
        Step();
    }
    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        dynamic_cast<platform::LocalReachability&>(reach).SetPlatformReachable(online);
    }
    void PressBackKey() {
        input.InjectKeyDown("escape");
        Step();
        input.InjectKeyUp("escape");
        Step();
    }

    TempDir dataDir;
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    engine::Input& input = world.Service<engine::Input>();
    LogCapture log;
};

}  // namespace testsupport
