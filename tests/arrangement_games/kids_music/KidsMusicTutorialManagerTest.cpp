// The kids-music tutorial on the simulated clock: six guided notes on random keys, only the lit key free,
// and the seventh step freeing every key and ending the tutorial.
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrangement_games/kids_music/CommonKeyButton.h"
#include "arrangement_games/kids_music/CommonMusicButton.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using namespace com::Merrowin::KidsMusic;

// The controller and the tutorial are wired by hand without the scene. Two lists of five buttons
// stand for two instruments, and the buttons of a list differ in x, so a position is enough to
// tell which one the hand is on.
class KidsMusicTutorialManagerTest : public testsupport::FoundationTest {
protected:
    KidsMusicTutorialManagerTest() {
        // The guided keys are drawn at random; a fixed seed makes a run repeatable.
        engine::Random::InitState(7);
        auto* systems = engine::GameObject::Create("Systems");
        // The object stays inactive until the pointer and the lists are filled in, so its
        // components do not start up half wired.
        systems->SetActive(false);
        game = systems->AddComponent<KidsMusicGameController>();
        tutorial = systems->AddComponent<KidsMusicTutorialManager>();
        hand = engine::GameObject::Create("Hand");
        hand->SetActive(false);
        tutorial->pointer = hand;
        KidsMusicTutorialData keys;
        KidsMusicTutorialData pads;
        // The first list keeps the default type, which stands for keys; type 1 makes Buttons look
        // for the other button class.
        pads.type = 1;
        for (int i = 0; i < 5; ++i) {
            keys._keyList.emplace_back(Button<CommonKeyButton>("Key", float(i))->GetTransform());
            pads._keyList.emplace_back(Button<CommonMusicButton>("Pad", float(i))->GetTransform());
        }
        tutorial->tutorialDataList = {keys, pads};
        systems->SetActive(true);
        Step();
        // The flag is set after the first step, so it holds whatever starting up made of it.
        tutorial->isTutorialOn = true;
    }

    // The number goes into both the name and the place: "Key" with 3 becomes "Key3" at x = 300.
    template <class T>
    T* Button(const std::string& name, float x) {
        auto* object = engine::GameObject::Create(name + std::to_string(int(x)));
        object->GetTransform()->SetPosition({x * 100, 0, 0});
        return object->AddComponent<T>();
    }
    // This reads the data the tutorial is working with now, not the list it was taken from, so
    // Refresh and a step must come first. The type decides which component to fetch, as the two
    // button classes are looked up separately.
    std::vector<BaseMusicButton*> Buttons() const {
        std::vector<BaseMusicButton*> buttons;
        for (const auto& key : tutorial->tutorialData._keyList) {
            auto* object = key->GetGameObject();
            if (tutorial->tutorialData.type == KidsMusicTutorialData::kKeys) {
                buttons.push_back(object->GetComponent<CommonKeyButton>());
            } else {
                buttons.push_back(object->GetComponent<CommonMusicButton>());
            }
        }
        return buttons;
    }
    // The instrument is set before the coroutine starts, because the refresh takes the keys of the
    // selected one. `hold` is the extra wait in seconds before the first step's own delay.
    void Refresh(int instrument, double hold) {
        game->SetSelectedItemId(instrument);
        tutorial->StartCoroutine(tutorial->RefreshDataTutorialData(hold));
    }

    KidsMusicGameController* game = nullptr;
    KidsMusicTutorialManager* tutorial = nullptr;
    engine::GameObject* hand = nullptr;
};

TEST_F(KidsMusicTutorialManagerTest, SixGuidedNotesLightOneKeyEachAndTheSeventhStepFreesThemAll) {
    for (int instrument : {0, 1}) {
        // The first round ends with the tutorial off, so the second has to switch it on again.
        tutorial->isTutorialOn = true;
        Refresh(instrument, 0);
        Step();
        EXPECT_EQ(tutorial->tutorialData.type, instrument) << "the chosen instrument's keys";
        EXPECT_EQ(tutorial->tutorialCount, 0);
        for (int step = 1; step <= KidsMusicTutorialManager::kGuidedSteps; ++step) {
            // The steps are called by hand and the clock stands still inside this loop, so the
            // delayed first step cannot add one of its own.
            tutorial->StartNextStep();
            EXPECT_EQ(tutorial->tutorialCount, step);
            EXPECT_TRUE(tutorial->IsTutorialOn()) << "step " << step;
            int free = 0;
            for (BaseMusicButton* button : Buttons()) {
                if (button->IsLocked()) continue;
                ++free;
                EXPECT_FLOAT_EQ(button->GetTransform()->Position().x, hand->GetTransform()->Position().x)
                    << "the free key is the one under the hand";
            }
            // The check inside the loop would also pass if no key were free, so the count is
            // needed to prove that exactly one is.
            EXPECT_EQ(free, 1) << "step " << step;
        }
        // This call comes after all the guided steps: it lights no further key but unlocks them
        // all and hides the hand.
        tutorial->StartNextStep();
        EXPECT_FALSE(tutorial->IsTutorialOn()) << "the seventh step ends it";
        EXPECT_FALSE(hand->ActiveSelf());
        for (BaseMusicButton* button : Buttons()) EXPECT_FALSE(button->IsLocked());
    }
}

TEST_F(KidsMusicTutorialManagerTest, KeysAtTheSamePlaceAreLitTogether) {
    // The twin gets x = 0, the same place as "Key0".
    auto* twin = Button<CommonKeyButton>("Twin", 0);
    auto& keys = tutorial->tutorialDataList[0]._keyList;
    // The list is cut down to "Key0" and the twin before the refresh reads it. Whichever of the
    // two is drawn, both lie under the hand, so the result does not depend on chance.
    keys.resize(1);
    keys.emplace_back(twin->GetTransform());
    Refresh(0, 0);
    Step();
    tutorial->StartNextStep();
    for (BaseMusicButton* button : Buttons()) EXPECT_FALSE(button->IsLocked());
}

TEST_F(KidsMusicTutorialManagerTest, TheFirstStepComesHalfASecondAfterTheHoldAndOnlyWhileTheTutorialRuns) {
    struct Case {
        double hold;
        bool on;
    };
    const Case cases[] = {{1.0, true}, {0.0, true}, {1.0, false}};
    for (const Case& c : cases) {
        tutorial->isTutorialOn = c.on;
        // A count left at 3 shows that the refresh itself sets it back to zero.
        tutorial->tutorialCount = 3;
        Refresh(0, c.hold);
        Step();
        EXPECT_EQ(tutorial->tutorialCount, 0) << "a refresh starts over";
        // The two waits bracket the moment of the first step. With a hold of 1.0 s and the
        // half-second delay it is due at 1.5 s, and the checks fall at about 1.45 s and 1.55 s.
        Seconds(c.hold + KidsMusicTutorialManager::kFirstStepDelay - 0.05);
        EXPECT_EQ(tutorial->tutorialCount, 0) << c.hold;
        Seconds(0.1);
        // With the tutorial off the wait runs out all the same, but the count stays at zero.
        EXPECT_EQ(tutorial->tutorialCount, c.on ? 1 : 0) << c.hold;
    }
}

TEST_F(KidsMusicTutorialManagerTest, ANewStartDropsTheStepAnEarlierOneLeftWaiting) {
    // The child backs out of an instrument and picks another within half a second.
    Refresh(0, 0);
    Seconds(0.3);
    // The second start comes 0.3 s after the first, whose step is still 0.2 s away.
    Refresh(1, 0);
    // Now 0.6 s have passed since the first start and 0.3 s since the second. A step left over
    // from the first would have come at 0.5 s and made the count 1.
    Seconds(0.3);
    EXPECT_EQ(tutorial->tutorialCount, 0);
    // At 0.6 s after the second start its own step has come, and it is the first to count.
    Seconds(0.3);
    EXPECT_EQ(tutorial->tutorialCount, 1);
    // The longer wait would bring out a leftover step that was merely late.
    Seconds(1.0);
    EXPECT_EQ(tutorial->tutorialCount, 1) << "one hand, on the new instrument";
}

TEST_F(KidsMusicTutorialManagerTest, AnInstrumentOffTheListEndsTheTutorialAtItsFirstStep) {
    // The list has two entries, so 9 matches none and the refresh leaves the tutorial without
    // keys.
    Refresh(9, 0);
    Step();
    EXPECT_TRUE(tutorial->tutorialData._keyList.empty());
    Seconds(KidsMusicTutorialManager::kFirstStepDelay + 0.05);
    // With no key to light, the first step ends the tutorial instead of drawing from an empty
    // list.
    EXPECT_FALSE(tutorial->IsTutorialOn());
}

}  // namespace
