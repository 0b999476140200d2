/*
 * Tests the menu tutorial controller together with the popups that ask whether to show it. The
 * fixture places one controller with a hidden hand, and the tests drive it directly or through a
 * popup's Yes or No. A click's effects, on the hand and on the popup itself, are read one step
 * later.
 */
#include <gtest/gtest.h>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/GameObject.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/popups/PBPConfirmTutorialPopup.h"
#include "ui/popups/VehicleWashConfirmTutorialPopup.h"

namespace {

class MenuTutorialControllerTest : public testsupport::FoundationTest {
public:
    MenuTutorialControllerTest() {
        auto* root = engine::GameObject::Create("Game");
        controller = root->AddComponent<MenuTutorialController>();
        hand = engine::GameObject::Create("Hand");
        // Hidden at the start, so the first StartTutorial shows the hand and the second hides it
        // again.
        hand->SetActive(false);
        controller->pointer = hand;
        Step();
    }

    template <class T>
    T* Confirmation() {
        // Both popup types get the name Confirm, by which the tests look them up: a null result
        // from Find means the popup has closed.
        auto* popup = engine::GameObject::Create("Confirm")->AddComponent<T>();
        Step();
        return popup;
    }

    MenuTutorialController* controller = nullptr;
    engine::GameObject* hand = nullptr;
};

TEST_F(MenuTutorialControllerTest, TheEnabledControllerIsTheMenuTutorialOfTheScene) {
    EXPECT_EQ(MenuTutorialController::instance.Get(), controller);
    EXPECT_TRUE(controller->CanShow);
}

TEST_F(MenuTutorialControllerTest, StartTutorialFlipsTheHandAndTheTutorialFollowsIt) {
    controller->StartTutorial();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(controller->isTutorialOn);
    controller->StartTutorial();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FALSE(controller->isTutorialOn);
}

TEST_F(MenuTutorialControllerTest, TheGamesConfirmationsStartTheTutorialOnYesOnly) {
    Confirmation<PBPConfirmTutorialPopup>()->OnClick_No();
    Step();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(engine::GameObject::Find("Confirm"), nullptr);

    Confirmation<VehicleWashConfirmTutorialPopup>()->OnClick_Yes();
    Step();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_TRUE(controller->isTutorialOn);
    EXPECT_EQ(engine::GameObject::Find("Confirm"), nullptr);
}

TEST_F(MenuTutorialControllerTest, YesWithoutAMenuTutorialOnlyCloses) {
    // With the controller's object gone, Yes finds no menu tutorial to start, and closing the
    // popup must not depend on one.
    controller->GetGameObject()->SetActive(false);
    engine::Object::Destroy(controller->GetGameObject());
    Step();
    Confirmation<PBPConfirmTutorialPopup>()->OnClick_Yes();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Confirm"), nullptr);
}

}  // namespace
