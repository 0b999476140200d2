// Feed the animal on the simulated clock, through the real scene and the child's finger: the deck, the
// three foods, tap, drag and drop answers, and the road from a right food to the next animal.
#include "learning_games/animal_feed/AnimalFeedManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "learning_games/animal_feed/AnimalFeedTable.h"
#include "learning_games/animal_feed/AnimalFeedScene.h"
#include "learning_games/animal_feed/AnimalObject.h"
#include "learning_games/animal_feed/AnimalOptionButton.h"
#include "learning_games/shell/CanvasDrag.h"

namespace {

// Each test starts with the scene loaded and a first animal on its way. The helpers find foods by
// name through the table row of the animal now shown, so they must be called again after a round
// changes.
class AnimalFeedTest : public testsupport::ActivitySceneTest {
protected:
    AnimalFeedTest() {
        // A fixed seed makes the shuffles the same on each run; it is set before the scene loads
        // because the scene may draw as it starts.
        engine::Random::InitState(3);
        engine::Log::SetAppLogEnabled(true);
        RegisterScene(AnimalFeedScene::kName, &AnimalFeedScene::Build, {});
        Load(AnimalFeedScene::kName);
        Step(2);
        manager = AnimalFeedManager::sp.Get();
    }
    ~AnimalFeedTest() override {
        engine::Log::SetAppLogEnabled(false);
        // The world goes down in the destructor's body, while the log capture is still alive;
        // members are destroyed only after the body ends.
        world.Shutdown();
    }

    std::string AnimalName() const {
        // An empty name stands for no animal, which matches no table row.
        return manager->currentAnimalObject ? manager->currentAnimalObject->GetGameObject()->Name() : "";
    }
    // The slot showing the food of that name, or nullptr.
    AnimalOptionButton* SlotOf(const std::string& food) const {
        for (const auto& option : manager->animalOptionButtons) {
            if (option && option->GetFoodImage() && option->GetFoodImage()->Name() == food) return option.Get();
        }
        return nullptr;
    }
    const AnimalFeedTable::Animal& Row() const {
        for (const auto& row : AnimalFeedTable::kAnimals) {
            // The row is found by the name of the animal's object, so object names and table names
            // must agree. A miss fails the test but still returns the first row, to keep the
            // reference valid.
            if (AnimalName() == row.name) return row;
        }
        ADD_FAILURE() << "no row for " << AnimalName();
        return AnimalFeedTable::kAnimals[0];
    }
    AnimalOptionButton* RightSlot() const { return SlotOf(Row().food.name); }
    // Either of the row's two options is a wrong food; the first is enough here.
    AnimalOptionButton* WrongSlot() const { return SlotOf(Row().options[0].name); }
    engine::GameObject& FoodOf(AnimalOptionButton* slot) const { return *slot->innerImage->GetGameObject(); }
    // The animal has said its name and made its sound: the foods answer now.
    void WaitForTheAnimal() { Seconds(4); }
    int Played(const std::string& tag) const {
        // Sounds are counted from the log, not from the audio sources, so one that has already
        // ended still counts. The line must end with the tag, which lets a prefix stand before it.
        const std::string line = "Currently Playing audio Name : " + tag;
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const std::string& l) { return l.ends_with(line); }));
    }

    testsupport::LogCapture log;
    AnimalFeedManager* manager = nullptr;
};

TEST_F(AnimalFeedTest, EachAnimalComesOnceBeforeAnyComesAgainWithItsOwnFoodAndTwoOthers) {
    ASSERT_NE(manager, nullptr);
    const std::size_t n = AnimalFeedTable::kAnimals.size();
    std::vector<std::string> shown;
    // Two full decks: the second shows that the deck is dealt again without repeats once it runs
    // out.
    for (std::size_t round = 0; round < 2 * n; ++round) {
        Seconds(0.3);  // the foods appear 0.2 s into the round
        shown.push_back(AnimalName());
        const auto& row = Row();
        // A multiset ignores the order of the foods but keeps duplicates, so the same food dealt
        // twice fails. A null food enters as an empty name and fails too.
        std::multiset<std::string> foods;
        for (const auto& food : manager->currentOptions) foods.insert(food ? food->Name() : "");
        EXPECT_EQ(foods, (std::multiset<std::string>{row.food.name, row.options[0].name, row.options[1].name}))
            << row.name;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(manager->animalOptionButtons[i]->GetFoodImage(), manager->currentOptions[i]) << "display order";
        }
        // Ends the round directly, with no tap, chew or voice to wait for, so many rounds fit in a
        // short test.
        manager->Winsequence();
    }
    for (std::size_t deck : {0u, 1u}) {
        // Deck 0 is the slice from 0 to n, deck 1 from n to 2n. A set drops repeats, so n names
        // left in it mean that each animal came once.
        const std::set<std::string> once(shown.begin() + static_cast<long>(deck * n),
                                         shown.begin() + static_cast<long>((deck + 1) * n));
        EXPECT_EQ(once.size(), n) << "deck " << deck;
    }
}

TEST_F(AnimalFeedTest, TappingTheRightFoodFeedsTheAnimalAndTheNextOneComesOnce) {
    WaitForTheAnimal();
    const std::string first = AnimalName();
    AnimalOptionButton* right = RightSlot();
    ASSERT_NE(right, nullptr);
    Tap(FoodOf(right));
    EXPECT_TRUE(manager->currentAnimalObject->eatingPose->ActiveSelf()) << "the mouth opens to eat";
    // With the next button off from the moment of the answer, a tap on it cannot start a second
    // change of animal beside the one the right food brings.
    EXPECT_FALSE(manager->nextButton->Interactable());
    Seconds(1.2);
    EXPECT_EQ(Played(AnimalFeedManager::kChewTag), 1);
    // The food shrinks to nothing instead of being switched off, so its scale is what tells that
    // it was eaten.
    EXPECT_NEAR(right->innerImage->GetTransform()->LocalScale().x, 0.0f, 1e-3f) << "eaten";
    Seconds(8);
    EXPECT_EQ(Played(AnimalFeedManager::kCheerTag), 1);
    EXPECT_NE(AnimalName(), first) << "a new deck card, never the same animal twice in a deck";
    const std::string second = AnimalName();
    // Ten more seconds with no touch: a continuation that ran twice would bring a third animal in
    // this time.
    Seconds(10);
    EXPECT_EQ(AnimalName(), second) << "one right food, one next round";
    EXPECT_EQ(Played(AnimalFeedManager::kIntroTag), 1) << "the intro is said once a visit";
}

// Back during the chew: the chew's continuation belonged to the scene just left and never runs.
TEST_F(AnimalFeedTest, LeavingDuringTheChewRunsNothingOfTheLeftScene) {
    // A scene with nothing but a camera, so any cheer or finish screen after the change could come
    // only from the scene left behind.
    engine::SceneRegistry::Register("Elsewhere", [] { engine::GameObject::Create("Main Camera"); });
    WaitForTheAnimal();
    AnimalOptionButton* right = RightSlot();
    ASSERT_NE(right, nullptr);
    Tap(FoodOf(right));
    // The scene must be left after the chew has begun and before it ends; leaving earlier would
    // leave no continuation pending to test.
    ASSERT_TRUE(StepUntil([&] { return Played(AnimalFeedManager::kChewTag) == 1; }, 120));
    world.Service<engine::SceneManager>().LoadScene("Elsewhere");
    Step(2);
    // The manager has gone with its scene, so the fixture's own pointer to it must not be used
    // from here on.
    ASSERT_EQ(AnimalFeedManager::sp.Get(), nullptr);
    Seconds(3);
    EXPECT_EQ(Played(AnimalFeedManager::kCheerTag), 0);
    EXPECT_EQ(FinishUI::Instance()->ShowSerial(), 0u);
}

TEST_F(AnimalFeedTest, DroppingTheRightFoodOnTheMouthFeedsTheAnimal) {
    WaitForTheAnimal();
    const std::string first = AnimalName();
    AnimalOptionButton* right = RightSlot();
    ASSERT_NE(right, nullptr);
    // Read before the drag begins and used for both the move and the release, so the drop point
    // stays fixed even if the animal moves meanwhile.
    const engine::Vector2 mouth = manager->currentAnimalObject->mouthPlaceHolder->Position().XY();
    Press(CentreOf(FoodOf(right)));
    MoveTo(mouth);
    // The finger rests on the mouth for 0.3 s of frames, so the food is carried there before the
    // drop is judged.
    Seconds(0.3);
    Release(mouth);
    Seconds(12);
    EXPECT_NE(AnimalName(), first);
}

TEST_F(AnimalFeedTest, AWrongFoodDroppedAnywhereGoesHomeAndCountsOnce) {
    WaitForTheAnimal();
    const std::string animal = AnimalName();
    AnimalOptionButton* wrong = WrongSlot();
    ASSERT_NE(wrong, nullptr);
    const engine::Vector2 home = CentreOf(FoodOf(wrong));
    Press(home);
    // 40 across and 160 up from home is just a point away from the slot: a wrong food needs no
    // particular target to count as an answer.
    MoveTo(home + engine::Vector2{40, 160});
    Seconds(0.3);
    Release(home + engine::Vector2{40, 160});
    EXPECT_EQ(wrong->wrongAnswerCount, 1) << "the release answered, its click did not answer again";
    Seconds(1.5);
    const engine::Vector2 back = CentreOf(FoodOf(wrong));
    EXPECT_NEAR(back.x, home.x, 0.5f);
    EXPECT_NEAR(back.y, home.y, 0.5f);
    // A food that came home but stayed locked would look right and refuse the next drag.
    EXPECT_TRUE(wrong->draggableObject->isDraggable);
    // The same food answers again by a plain tap, taking the count from 1 to 2, so the guard
    // against the click after a drop must not outlast that drop.
    Tap(FoodOf(wrong));
    EXPECT_EQ(wrong->wrongAnswerCount, 2);
    Seconds(10);
    EXPECT_EQ(AnimalName(), animal) << "wrong foods never end the round";
}

// Without its right-answer voice the food is still eaten and the round still ends: the next button is
// off from the right answer, so a stuck round would leave only the way out.
TEST_F(AnimalFeedTest, AFoodWithoutItsVoiceStillEndsTheRound) {
    WaitForTheAnimal();
    const std::string first = AnimalName();
    std::string lower = Row().food.name;
    // Clips are matched by the food's name in lower case. The cast matters because std::tolower is
    // undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Takes away just this food's voice; the chew, cheer and other clips stay, so the rest of the
    // round runs as usual.
    std::erase_if(manager->totalAudios, [&](const auto& clip) { return clip->Name() == lower; });
    Tap(FoodOf(RightSlot()));
    Seconds(12);
    EXPECT_NE(AnimalName(), first);
    // Shows that the missing clip was really asked for, so the round did not end by some path that
    // skips the voice.
    EXPECT_TRUE(log.Contains("no clip \"" + lower + "\""));
}

TEST_F(AnimalFeedTest, TheNextButtonBringsANewAnimal) {
    WaitForTheAnimal();
    const std::string first = AnimalName();
    // Goes through the button by touch with no food answered, the one state in these tests where
    // the button is still usable.
    Tap(*manager->nextButton->GetGameObject());
    Seconds(2);
    EXPECT_NE(AnimalName(), first);
    EXPECT_EQ(Played(AnimalFeedManager::kClickTag), 1);
}

}  // namespace
