#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"

#include <gtest/gtest.h>

#include "BabyPhoneSceneTest.h"
#include "engine/ui/Button.h"
#include "roleplay_games/baby_phone/CallModuleController.h"
#include "roleplay_games/baby_phone/ChatController.h"
#include "roleplay_games/baby_phone/ContactController.h"

namespace {

using T = BabyPhoneTable;

class BabyPhoneTutorialControllerTest : public testsupport::BabyPhoneSceneTest {
public:
    bool Usable(const std::string& name) { return Component<engine::Button>(name)->Interactable(); }
    std::string Pointed() {
        const engine::GameObject* object = BabyPhoneTutorialController::NewInstance->ActivityPointerObject.Get();
        return object ? object->Name() : std::string();
    }
};

// The hand walks the dial pad 1, 2, 3, call, then home; only the digit it points at takes a tap.
TEST_F(BabyPhoneTutorialControllerTest, TheCallTutorialWalksOneTwoThreeCallHome) {
    Open(true);
    Pick(T::kCall);
    Step(2);
    const struct {
        const char* tap;
        const char* next;
    } steps[] = {{"1", "2"}, {"2", "3"}, {"3", "CallBtn"}, {"CallBtn", "HomeButton"}};
    EXPECT_EQ(Pointed(), "1");
    EXPECT_FALSE(Usable("HomeButton"));
    for (const auto& step : steps) {
        for (const char* other : {"4", "7", "0", "#"}) EXPECT_FALSE(Usable(other)) << "at " << step.tap;
        ASSERT_TRUE(Usable(step.tap)) << step.tap;
        TapNamed(step.tap);
        Step(2);
        EXPECT_EQ(Pointed(), step.next) << "after " << step.tap;
    }
    EXPECT_TRUE(Usable("HomeButton"));
    EXPECT_TRUE(Usable("7")) << "the whole pad is usable again";
    EXPECT_EQ(Component<CallModuleController>("CallPage")->buttonClickCount, 0);
    TapNamed("HangUp");
    TapNamed("HomeButton");
    EXPECT_FALSE(TutorialController::Instance()->IsTutorialOn());
    // The next pick of the visit opens without the tutorial.
    Pick(T::kCall);
    Step(2);
    EXPECT_TRUE(Usable("7"));
    EXPECT_TRUE(Usable("HomeButton"));
}

TEST_F(BabyPhoneTutorialControllerTest, CallingAnyFriendCompletesTheContactsTutorial) {
    Open(true);
    Pick(T::kContacts);
    Step(2);
    auto* contacts = Component<ContactController>("ContactsPage");
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(Pointed(), contacts->contactList[1].name) << "the hand marks the second friend";
    EXPECT_FALSE(Usable("HomeButton"));
    const std::string other = contacts->contactList[3].name;
    ASSERT_TRUE(Usable(other)) << "every friend can be called";
    TapNamed(other);
    Step(2);
    EXPECT_TRUE(contacts->TutorialContactClicked);
    EXPECT_EQ(Pointed(), "HomeButton");
    EXPECT_TRUE(Named("CallingScreen")->ActiveInHierarchy()) << "the call covers the list";
    TapNamed("HangUp");
    EXPECT_TRUE(Usable(contacts->contactList[0].name));
}

// Asked for on the home screen, before any section: the hand shows on the chat icon instead of pointing at
// a keyboard that is not there.
TEST_F(BabyPhoneTutorialControllerTest, AskedForBeforeAnyPickTheHandShowsOnTheHomeScreen) {
    Open();
    auto* tutorial = BabyPhoneTutorialController::NewInstance.Get();
    tutorial->EnableTutorial();
    tutorial->CheckForAllTutorials();
    Seconds(TutorialController::kPointerShowDelay + 0.1);
    EXPECT_EQ(Pointed(), T::kSections[T::kChat].object);
    EXPECT_TRUE(tutorial->pointer->ActiveSelf());
}

// A keyboard with fewer emoji than the guidance likes still gets a button to point at, and one with none
// sends the hand to the home button.
TEST_F(BabyPhoneTutorialControllerTest, TheChatGuidanceCopesWithAThinKeyboard) {
    const struct {
        int keep;
        const char* pointed;
    } cases[] = {{2, "Emoji0"}, {0, "HomeButton"}};
    for (const auto& c : cases) {
        Open();
        Pick(T::kChat);
        Seconds(2.5);
        ChatController* chat = ChatController::Instance.Get();
        ASSERT_NE(chat, nullptr);
        while (chat->EmojiHolder->ChildCount() > c.keep)
            engine::Object::DestroyImmediate(chat->EmojiHolder->GetChild(c.keep)->GetGameObject());
        auto* tutorial = BabyPhoneTutorialController::NewInstance.Get();
        tutorial->EnableTutorial();
        tutorial->CheckForAllTutorials();
        Step(3);
        EXPECT_EQ(Pointed(), c.pointed) << c.keep << " emoji";
        TapNamed("HomeButton");
        TapNamed("BackButton");
        Seconds(3);
    }
}

}  // namespace
