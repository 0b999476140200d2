/*
 * Checks the two meanings of the back button on a hand-built controller with two empty phases,
 * without the real phone scene. The fixture loads a bare scene and wires the controller; the test
 * then steps to the second phase and presses back twice. What each press did is read from the
 * phase index, the stored preferences and the activity names.
 */
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"

#include <gtest/gtest.h>

#include "activity_framework/tracking/CheckingActivityName.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scene_loading/AddressableManager.h"

namespace {

constexpr const char* kScene = "BabyPhoneMain";

class BabyPhoneGameControllerTest : public testsupport::FoundationTest {
public:
    BabyPhoneGameControllerTest() {
        engine::SceneRegistry::Register(kScene, [] {});
        engine::SceneRegistry::Register("MainMenu", [] {});
        world.Service<engine::SceneManager>().LoadScene(kScene);
        Step();
        AddressableManager::Instance();
        // The object is wired while inactive and switched on last, so the phases are already
        // listed when the controller becomes active.
        auto* root = engine::GameObject::Create("Game");
        root->SetActive(false);
        game = root->AddComponent<BabyPhoneGameController>();
        for (const char* name : {"Selection", "Section"}) {
            auto* phase =
                engine::GameObject::Create(name, root->GetTransform())->AddComponent<com::Merrowin::Core::Phase>();
            phase->GetGameObject()->SetActive(false);
            game->phases.push_back(phase);
        }
        names = root->AddComponent<CheckingActivityName>();
        root->SetActive(true);
        Step();
        names->CurrentActivity("chat");
    }

    BabyPhoneGameController* game = nullptr;
    CheckingActivityName* names = nullptr;
};

TEST_F(BabyPhoneGameControllerTest, BackFromASectionReturnsToThePickerAndFromThePickerToTheMainMenu) {
    EXPECT_EQ(BabyPhoneGameController::instance.Get(), game);
    game->ActivateNextPhase();
    // No section was picked here, so the flag is set by hand; back has to clear it.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    game->OnBackButtonClicked();
    EXPECT_EQ(game->PhaseIndex(), 0);
    // The default of 1 makes a missing key fail: back must have stored a 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kScene));
    EXPECT_TRUE(names->Currentlyselected_activityName) << "the section picker keeps the variant";

    game->OnBackButtonClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kScene, 0), 1) << "leaving the phone counts it as finished";
    EXPECT_FALSE(names->Currentlyselected_activityName);
    Step(5);
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), "MainMenu");
}

}  // namespace
