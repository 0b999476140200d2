/*
 * Provides the shared fixture for popup tests: a test world with a temporary data folder,
 * registered templates and a small scene that holds the popup host. Enter loads a scene, whose
 * builder creates the host and links it to CommonPopupController; Host follows that link, and Open
 * goes through it to open a popup and wait for it. The two templates differ by an animator, which
 * makes a popup close a frame later.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "activity_framework/overlay/CommonPopupController.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "ui/dialogs/PopUpBoxTemplate.h"
#include "ui/popups/BaseScene.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/popups/PopupTemplates.h"

namespace popuptest {

// A plain popup and one that waits a frame before it goes (it has an animator).
inline constexpr const char* kPlain = "Test/Plain";
inline constexpr const char* kAnimated = "Test/Animated";

inline engine::GameObject* BuildPlain(engine::Transform* parent) {
    // Created inactive and switched on last, so the components are already in place when the
    // object becomes active.
    engine::GameObject* root = engine::RectTransform::CreateObject("Plain", parent, false);
    root->AddComponent<Popup>();
    root->SetActive(true);
    return root;
}

inline engine::GameObject* BuildAnimated(engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject("Animated", parent, false);
    root->AddComponent<engine::Animator>();
    root->AddComponent<Popup>();
    root->SetActive(true);
    return root;
}

// A data folder, the popup templates and a scene "Game" whose builder places the popup host (with its
// CommonPopupController and DialogBoxController); online unless a test says otherwise.
class PopupTest : public testsupport::WorldTest {
public:
    // Enough frames for a template load and a 0.2 s fade.
    static constexpr long long kSettle = 20;

    // Templates and scene builders must be registered before Enter, because loading "Game" runs
    // the builder that makes the host. The builders capture this fixture, so they are usable only
    // while it lives.
    PopupTest() {
        world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        world.Service<engine::PreferenceStore>();
        engine::Log::SetAppLogEnabled(true);
        engine::Log::SetRunReportEnabled(true);
        engine::TemplateRegistry::Register(kPlain, &BuildPlain);
        engine::TemplateRegistry::Register(kAnimated, &BuildAnimated);
        engine::TemplateRegistry::Register(PopUpBoxTemplate::kPath, &PopUpBoxTemplate::Build);
        PopupTemplates::Register();
        engine::SceneRegistry::Register("Game", [this] { BuildGameScene(); });
        engine::SceneRegistry::Register("KidsMusicMain", [this] { BuildGameScene(); });
        SetOnline(true);
        Enter("Game");
    }

    void Enter(const std::string& scene) {
        scenes.LoadScene(scene);
        // One step builds the scene at the end of its frame, the next lets the new components
        // start.
        Step(2);
    }
    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // The cast is to a reference, so a different reachability service throws std::bad_cast
        // instead of being ignored.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
    // The host belongs to the loaded scene; after Enter, ask again instead of keeping an old
    // pointer.
    BaseScene* Host() const { return CommonPopupController::Instance()->baseScene.Get(); }
    template <class T = Popup>
    T* Open(const std::string& path) {
        // Stays nullptr if no popup is handed over. The callback writes to this local variable, so
        // the opening has to finish within the kSettle frames below.
        T* opened = nullptr;
        Host()->OpenPopup<T>(path, [&opened](T* popup) { opened = popup; });
        Step(kSettle);
        return opened;
    }

    // Grows by one per run of the scene builder, so a test can detect a reload by comparing it
    // before and after.
    int sceneBuilds = 0;
    testsupport::TempDir dataDir;
    testsupport::LogCapture log;
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    engine::Input& input = world.Service<engine::Input>();

private:
    void BuildGameScene() {
        ++sceneBuilds;
        engine::GameObject* root = engine::GameObject::Create("Popups", nullptr);
        engine::GameObject* bg = engine::RectTransform::CreateObject("Backdrops", root->GetTransform());
        engine::GameObject* popups = engine::RectTransform::CreateObject("Popups", root->GetTransform());
        auto* host = root->AddComponent<BaseScene>();
        host->BgParent = bg;
        host->PopupParent = popups;
        root->AddComponent<CommonPopupController>()->baseScene = host;
        root->AddComponent<DialogBoxController>();
    }
};

}  // namespace popuptest
