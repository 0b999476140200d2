#include <gtest/gtest.h>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/CommonPopupController.h"
#include "activity_framework/GameController.h"
#include "activity_framework/GameHUDManager.h"
#include "activity_framework/TutorialController.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class ActivitySceneTest : public testsupport::FoundationTest {};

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

}  // namespace
