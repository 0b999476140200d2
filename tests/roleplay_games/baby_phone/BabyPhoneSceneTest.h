#pragma once

#include <string>

#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneScene.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "tests/support/ActivitySceneTest.h"

namespace testsupport {

// The whole phone scene on the simulated clock, with the main menu as its way out. The tutorial is off
// unless a test asks for the first visit, when it is on.
class BabyPhoneSceneTest : public ActivitySceneTest {
public:
    // The icons are usable once the entry animation has brought them all in.
    static constexpr double kIntroSeconds = 4.5;

    void Open(bool firstVisit = false) {
        if (!firstVisit) engine::PlayerPrefs::SetInt(BabyPhoneScene::kName, 1);
        RegisterScene(BabyPhoneScene::kName, &BabyPhoneScene::Build, {"MainMenu"});
        BabyPhoneGameController::RegisterSceneHooks();
        Load(BabyPhoneScene::kName);
        Step(2);
        Seconds(kIntroSeconds);
        game = BabyPhoneGameController::instance.Get();
    }
    ~BabyPhoneSceneTest() override { com::Merrowin::Core::SceneHooks::Clear(); }

    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    template <class C>
    C* Component(const std::string& name) {
        engine::GameObject* object = Named(name);
        return object ? object->GetComponent<C>() : nullptr;
    }
    // Taps a section's icon on the home screen and lets its page open.
    void Pick(int section) {
        Tap(*Named(BabyPhoneTable::kSections[section].object));
        Step(3);
    }
    void TapNamed(const std::string& name) {
        if (engine::GameObject* object = Named(name)) Tap(*object);
        Step();
    }

    BabyPhoneGameController* game = nullptr;
};

}  // namespace testsupport
