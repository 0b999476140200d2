/*
 * Loads the bakery game scene and the main menu by name and checks the shared systems each one
 * brings: a popup host with its canvas order, the dialog box controller and the sound controller.
 * The fixture registers the popup templates and both scene builders first, because loading looks a
 * builder up by name. Tests then enter a scene, let a few updates pass and read the controllers
 * through their static instances.
 */
#include <gtest/gtest.h>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/overlay/CommonPopupController.h"
#include "activity_framework/SceneSystems.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "main_menu/MainMenuScene.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BaseScene.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/popups/PopupTemplates.h"

namespace {

class SceneSystemsTest : public testsupport::FoundationTest {
public:
    SceneSystemsTest() {
        PopupTemplates::Register();
        engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
        engine::SceneRegistry::Register(MainMenuScene::kName, [] { MainMenuScene::Build(); });
    }

    void Enter(const std::string& scene) {
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(3);
    }
};

TEST_F(SceneSystemsTest, MenuAndGameScenesEachCarryAPopupHostAndTheSounds) {
    // Both scenes load in turn in one world, so the second pass also covers the instances after a
    // change of scene.
    for (const char* scene : {"BakeryMain", MainMenuScene::kName}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        auto* controller = CommonPopupController::Instance();
        ASSERT_NE(controller, nullptr);
        BaseScene* host = controller->baseScene.Get();
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(host->popupCanvas);
        EXPECT_EQ(host->popupCanvas->SortingOrder(), SceneSystems::kPopupSortingOrder);
        EXPECT_TRUE(DialogBoxController::Instance);
        EXPECT_NE(MerrowinAudioController::Instance(), nullptr);
    }
}

TEST_F(SceneSystemsTest, TheNamedPopupsOpenOnTheGameScenesHost) {
    Enter("BakeryMain");
    DialogBoxController::Instance->OpenTutorialPopup();
    // The popup is counted after 20 updates, which give it time to open.
    Step(20);
    BaseScene* host = CommonPopupController::Instance()->baseScene.Get();
    ASSERT_EQ(host->currentPopups.size(), 1u);
    EXPECT_EQ(host->currentPanels.size(), 1u);
    EXPECT_EQ(host->currentPopups.back()->GetTransform()->Parent(), host->PopupParent->GetTransform());
}

}  // namespace
