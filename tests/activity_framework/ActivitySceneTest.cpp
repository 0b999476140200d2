#include <gtest/gtest.h>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/overlay/CommonPopupController.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using ActivitySceneTest = testsupport::FoundationTest;

TEST_F(ActivitySceneTest, TheSceneHoldsTheSeamsAndBackGoesToTheMainMenu) {
    engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
    engine::SceneRegistry::Register("MainMenu", [] {});
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("BakeryMain");
    Step(2);
    ASSERT_NE(com::Merrowin::Core::GameController::Instance(), nullptr);
    EXPECT_EQ(com::Merrowin::Core::GameController::Instance()->phases.size(), 1u);
    EXPECT_NE(CommonPopupController::Instance(), nullptr);
    EXPECT_NE(TutorialController::Instance(), nullptr);
    auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->backButton);
    hud->backButton->GetComponent<engine::Button>()->OnClick().Invoke();
    Step(60);  // an asynchronous load
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
}

TEST_F(ActivitySceneTest, ADoubleTapOnBackLoadsTheMainMenuOnce) {
    int menuBuilds = 0;
    engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
    engine::SceneRegistry::Register("MainMenu", [&menuBuilds] { ++menuBuilds; });
    world.Service<engine::EventSystem>();
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("BakeryMain");
    Step(3);
    ASSERT_NE(engine::GameObject::Find("BackButton"), nullptr);
    Tap(*engine::GameObject::Find("BackButton"));
    // The load ends the frame of the tap, so a second tap finds no game left to leave.
    if (engine::GameObject* again = engine::GameObject::Find("BackButton")) Tap(*again);
    Step(60);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(menuBuilds, 1);
}

}  // namespace
