// Egg-train colours on the simulated clock: the colour deck, the pop-up and settle timings, the stages,
// the win sequence, the next button, the hand of the first game and the back road.
#include "learning_games/egg_train/ColorsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/egg_train/BoogieObject.h"
#include "learning_games/shell/CanvasHelper.h"
#include "learning_games/egg_train/ColorsTable.h"
#include "learning_games/egg_train/EggObject.h"
#include "learning_games/egg_train/EggTrainManager.h"
#include "learning_games/egg_train/VehicleMoveManager.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using Data = ColorsTable;

// Runs the whole egg-train scene at a chosen screen size. The helpers find eggs and wagons through
// the manager and act by dragging, so a test goes the same way as a player.
class ColorsSceneTest : public testsupport::ActivitySceneTest {
protected:
    explicit ColorsSceneTest(int width = 1280, int height = 720) {
        // Set before the scene is loaded, so that the layout is built for this size from the
        // start.
        world.Service<engine::Screen>().SetResolution(width, height);
        UseParticles();
        RegisterScene(ColorsScene::kName, &ColorsScene::Build, {"MainMenu"});
        Load(ColorsScene::kName);
        Step(2);
    }

    static EggTrainManager& Manager() { return *EggTrainManager::instance.Get(); }
    // Identifies the colours of a game by the names of their clips. A set ignores the shuffled
    // order, so two games compare equal when they use the same colours.
    static std::set<std::string> ColoursOfTheGame() {
        std::set<std::string> names;
        for (const ColorObject& colour : Manager().currentColors) names.insert(colour.audioClip->Name());
        return names;
    }
    // Until the train is in and every egg of the stage has popped up.
    void WaitForEggs() {
        // Allows 480 steps, eight seconds at 60 steps a second. A failed assertion here leaves
        // just this helper and the calling test goes on.
        ASSERT_TRUE(StepUntil(
            [] {
                // A missing egg counts as not ready, and the limit of 0.999 leaves room for
                // rounding at the end of the growth. An empty list would pass at once, so the
                // stage must already have its eggs when this is called.
                return std::all_of(Manager().currentEggObjects.begin(), Manager().currentEggObjects.end(),
                                   [](const auto& egg) { return egg && egg->GetTransform()->LocalScale().x > 0.999f; });
            },
            60 * 8));
    }
    // An egg and its wagon share the clip's name, and the wagon's drop area carries a suffix after
    // it. The result is dereferenced without a check, so the scene must hold that wagon.
    engine::GameObject& WagonOf(const EggObject& egg) {
        return *engine::GameObject::Find(egg.clip->Name() + BoogieObject::kDropSuffix);
    }
    // A drag of 0.3 s, long enough not to count as a tap.
    void DragEgg(EggObject& egg, engine::Vector2 to) { Drag(*egg.GetGameObject(), to, 18); }
    void SortStage() {
        WaitForEggs();
        // Copies the list, so the loop keeps its own eggs even if the manager changes its list
        // when the stage is complete.
        const auto eggs = Manager().currentEggObjects;
        for (const auto& egg : eggs) {
            DragEgg(*egg, CentreOf(WagonOf(*egg)));
            // Lets the egg settle before the next one is dragged, so that the stage advances only
            // through finished eggs.
            Seconds(0.9);
        }
    }
};

TEST_F(ColorsSceneTest, TheDeckGivesNewColoursUntilFewerThanThreeAreLeftThenRefills) {
    const std::set<std::string> first = ColoursOfTheGame();
    EXPECT_EQ(first.size(), 3u);
    // Each game takes three colours: three are left after the first game and none after the
    // second, so the third has to refill the deck before it deals.
    EXPECT_EQ(Manager().randomizedColors.size(), 3u);
    Manager().OnClickNextGame();
    const std::set<std::string> second = ColoursOfTheGame();
    for (const auto& name : second) EXPECT_FALSE(first.contains(name)) << name << " came again before the deck ran low";
    EXPECT_TRUE(Manager().randomizedColors.empty());
    Manager().OnClickNextGame();
    EXPECT_EQ(Manager().randomizedColors.size(), Data::kPalette.size() - 3) << "refilled from the whole palette";

    // Two left over are dropped at the reshuffle.
    Manager().OnClickNextGame();
    // Two entries are fewer than a game needs. If they were kept at the refill, the deck would end
    // two larger than the expected palette size minus three.
    Manager().randomizedColors.resize(2);
    Manager().OnClickNextGame();
    EXPECT_EQ(Manager().randomizedColors.size(), Data::kPalette.size() - 3);
}

TEST_F(ColorsSceneTest, WithAPaletteOfThreeEveryGameHasTheSameColours) {
    Manager().totalColors.resize(3);
    // Empties the deck as well, since it may still hold colours from the full palette. From here
    // each game refills from the three that remain and uses them all.
    Manager().randomizedColors.clear();
    Manager().OnClickNextGame();
    const std::set<std::string> first = ColoursOfTheGame();
    for (int game = 0; game < 3; ++game) {
        Manager().OnClickNextGame();
        EXPECT_EQ(ColoursOfTheGame(), first);
    }
}

TEST_F(ColorsSceneTest, EggsPopUpOneAfterAnotherOnceTheTrainIsIn) {
    const auto eggs = Manager().currentEggObjects;
    auto scale = [&eggs](int i) { return eggs[std::size_t(i)]->GetTransform()->LocalScale().x; };
    // Stops a tenth of a second before the train has arrived; the next wait first makes up that
    // tenth, so the later times count from the arrival.
    Seconds(Data::kTrainSeconds - 0.1);
    EXPECT_EQ(scale(0), 0.0f) << "the train is still rolling in";
    // Lands halfway through the growth of the first egg. Each further wait of one gap moves the
    // same halfway point on to the next egg, so one egg is always caught growing while the one
    // after it is still at zero.
    Seconds(0.1 + Data::kPopUpDelay + Data::kEggGrowSeconds / 2);
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_LT(scale(0), 1.0f);
    EXPECT_EQ(scale(1), 0.0f);
    Seconds(Data::kEggGap);
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_EQ(scale(2), 0.0f);
    Seconds(Data::kEggGap);
    EXPECT_GT(scale(2), 0.0f);
    EXPECT_FALSE(Manager().nextButton->ActiveSelf());
    // Covers the second half of the third egg's growth and then the delay of the button, which
    // shows that the button waits for the last egg.
    Seconds(Data::kEggGrowSeconds / 2 + Data::kNextButtonDelay);
    EXPECT_TRUE(Manager().nextButton->ActiveSelf());
}

// A portrait screen: the whole train stands on screen on its meadow, the eggs and the back button are
// finger-sized, and a stage of bigger eggs still settles into the wagons side by side.
class ColorsPortraitTest : public ColorsSceneTest {
protected:
    ColorsPortraitTest() : ColorsSceneTest(720, 1280) {}
};

TEST_F(ColorsPortraitTest, TheWholeTrainShowsTheEggsAreFingerSizedAndAStageSettles) {
    WaitForEggs();
    const auto& locate = world.Service<engine::ObjectScreenLocator>();
    auto rectOf = [&](const engine::GameObject& object) {
        // The position may be missing for an object that cannot be located. The failure is then
        // reported with the object's name, and an empty rectangle lets the remaining checks go on.
        const auto rect = locate.ScreenRect(object);
        EXPECT_TRUE(rect) << object.Name();
        return rect.value_or(engine::Rect{});
    };
    for (const auto& wagon : Manager().boogieObjects) {
        const engine::Rect rect = rectOf(*wagon->frontPart->GetGameObject());
        EXPECT_TRUE(rect.x >= 0 && rect.XMax() <= 720 && rect.y >= 0) << wagon->GetGameObject()->Name();
    }
    EXPECT_GE(rectOf(*engine::GameObject::Find("BackButton")).height, 120.0f);
    for (const auto& egg : Manager().currentEggObjects) EXPECT_GE(rectOf(*egg->GetGameObject()).height, 120.0f);

    SortStage();
    for (const auto& egg : Manager().currentEggObjects) {
        // Asserted before the target wagon is used for the comparison below. The list is read
        // right after the last drop has settled, while it still holds the sorted eggs.
        ASSERT_TRUE(egg->hasReachedDestination);
        const float wagon = rectOf(*egg->targetBoogieObject->frontPart->GetGameObject()).width;
        EXPECT_LE(rectOf(*egg->GetGameObject()).width, wagon / 2) << "settled small enough for three a wagon";
    }
}

TEST_F(ColorsSceneTest, AnEggDroppedOnItsWagonSettlesIntoTheSlotOfTheStage) {
    WaitForEggs();
    EggObject& egg = *Manager().currentEggObjects[0];
    BoogieObject& wagon = *egg.targetBoogieObject;
    DragEgg(egg, CentreOf(WagonOf(egg)));
    // Dragging is blocked as soon as the egg is dropped, well before it arrives, so it cannot be
    // pulled away while it settles.
    EXPECT_FALSE(egg.canvasDrag->isDraggable);
    // Checks on both sides of the end of the settling: 0.1 s before it the egg is still on its
    // way, and after another 0.15 s it is 0.05 s past it.
    Seconds(Data::kSettleDropAt + Data::kSettleMoveSeconds - 0.1);
    EXPECT_FALSE(egg.hasReachedDestination);
    Seconds(0.15);
    EXPECT_TRUE(egg.hasReachedDestination);
    EXPECT_EQ(egg.GetTransform()->Parent(), wagon.eggPlacedParent.Get());
    // The slot index follows the stage. This is the first stage, so the egg belongs in slot 0 of
    // its wagon.
    const engine::Vector3 slot = wagon.eggPlacedTransforms[0]->Position();
    EXPECT_NEAR(egg.GetTransform()->Position().x, slot.x, 0.5);
    EXPECT_NEAR(egg.GetTransform()->Position().y, slot.y, 0.5);
    EXPECT_NEAR(egg.GetTransform()->LocalScale().x, Data::kSettleScale, 1e-3);
    // Once settled the whole drag component is off, which goes further than the flag that was
    // cleared at the drop.
    EXPECT_FALSE(egg.canvasDrag->Enabled());
    EXPECT_FALSE(Manager().helper->GetGameObject()->ActiveSelf()) << "the hand goes at the first settled egg";
}

TEST_F(ColorsSceneTest, AnEggReleasedOnAnotherWagonGoesHomeAndCanBeDraggedAgain) {
    WaitForEggs();
    EggObject& egg = *Manager().currentEggObjects[0];
    // Read before the drag, in the egg's own layout coordinates, so the return can be compared
    // exactly.
    const engine::Vector2 home = engine::RectTransform::Of(egg.GetGameObject())->AnchoredPosition();
    BoogieObject* other = nullptr;
    for (const auto& wagon : Manager().boogieObjects) {
        if (wagon.Get() != egg.targetBoogieObject.Get()) other = wagon.Get();
    }
    ASSERT_NE(other, nullptr);
    DragEgg(egg, CentreOf(*other->eggDropTransform->GetGameObject()));
    Step();
    // A single step after the release the egg is already home and draggable again, so a wrong drop
    // costs the player no waiting.
    EXPECT_EQ(engine::RectTransform::Of(egg.GetGameObject())->AnchoredPosition(), home);
    EXPECT_TRUE(egg.canvasDrag->isDraggable);
    // Gives a settling started by mistake the time to finish and show itself before the egg is
    // dragged to the right wagon.
    Seconds(1);
    EXPECT_FALSE(egg.hasReachedDestination);
    DragEgg(egg, CentreOf(WagonOf(egg)));
    Seconds(1);
    EXPECT_TRUE(egg.hasReachedDestination);
}

TEST_F(ColorsSceneTest, ThreeStagesFillTheWagonsThenStarsTheTrainLeavesAndANewGameComes) {
    const std::set<std::string> first = ColoursOfTheGame();
    for (int stage = 0; stage < Data::TOTAL_STAGES; ++stage) {
        SortStage();
        // The stage is checked only between stages, because the last one leads into the win
        // sequence instead of a further stage.
        if (stage + 1 < Data::TOTAL_STAGES) {
            EXPECT_EQ(Manager().CURRENT_STAGE, stage + 1);
        }
    }
    // One egg per stage goes into each wagon, so three stages leave three in each.
    for (const auto& wagon : Manager().boogieObjects) EXPECT_EQ(wagon->eggPlacedParent->ChildCount(), 3);
    EXPECT_EQ(ColoursOfTheGame(), first) << "the wagons keep their colours through the stages";
    ASSERT_TRUE(StepUntil([] { return FinishUI::Instance()->ShowSerial() > 0; }, 120));
    EXPECT_TRUE(Manager().vehicleMoveManager->WheelsTurning()) << "the train leaves with the stars";
    // The finished game has nine settled eggs, so stage 0 together with a total of three can only
    // mean that the old ones were cleared and a new set was made.
    ASSERT_TRUE(
        StepUntil([] { return Manager().CURRENT_STAGE == 0 && Manager().totalEggObjects.size() == 3; }, 60 * 5));
    EXPECT_NE(ColoursOfTheGame(), first);
    // Settled eggs carry their own name suffix, so this looks for a leftover of the old game and
    // cannot match an egg of the new one.
    EXPECT_EQ(engine::GameObject::Find(*first.begin() + EggObject::kSettledSuffix), nullptr) << "the old eggs are gone";
}

TEST_F(ColorsSceneTest, TheNextButtonReplacesTheWholeGameAndTheHandStaysAway) {
    WaitForEggs();
    EXPECT_TRUE(Manager().helper->GetGameObject()->ActiveSelf()) << "the first game of the visit shows the hand";
    const std::set<std::string> first = ColoursOfTheGame();
    SortStage();
    // The button comes back a second after the next stage's eggs.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("NextButton") != nullptr; }, 60 * 5));
    // By now three eggs have settled and the next stage has brought its own. A total of three
    // afterwards therefore proves that both groups were removed, not just the ones still waiting.
    Tap(*engine::GameObject::Find("NextButton"));
    Step(2);
    EXPECT_EQ(Manager().totalEggObjects.size(), 3u) << "the settled eggs went with the rest";
    for (const auto& wagon : Manager().boogieObjects) EXPECT_EQ(wagon->eggPlacedParent->ChildCount(), 0);
    EXPECT_EQ(Manager().CURRENT_STAGE, 0);
    for (const auto& name : ColoursOfTheGame()) EXPECT_FALSE(first.contains(name));
    WaitForEggs();
    // The hand belongs to the first game after the scene is entered; a replaced game must not
    // bring it back.
    EXPECT_FALSE(Manager().helper->GetGameObject()->ActiveSelf());
}

TEST_F(ColorsSceneTest, LeavingDuringTheWinDropsItsPendingSteps) {
    for (int stage = 0; stage < Data::TOTAL_STAGES; ++stage) SortStage();
    ASSERT_TRUE(Manager().WinPending());
    // Taken while the manager is active, so the checks after the deactivation do not go through
    // the shared instance.
    EggTrainManager* manager = &Manager();
    // Stands in for leaving the scene. Deactivating has to cancel the pending win steps and drop
    // the eggs at once, before any time passes.
    manager->GetGameObject()->SetActive(false);
    EXPECT_FALSE(manager->WinPending());
    EXPECT_TRUE(manager->totalEggObjects.empty());
    Seconds(5);
    // A new game would have set the stage back to 0, so the unchanged count after five seconds
    // shows that no delayed step ran.
    EXPECT_EQ(manager->CURRENT_STAGE, Data::TOTAL_STAGES) << "no new game started behind the scene's back";
}

TEST_F(ColorsSceneTest, ASpokenColourNameReplacesItsChimeOnWagonsEggsAndTheSoundTag) {
    // Without content (the fixture has none) every colour keeps its chime.
    const ColorObject& shown = Manager().currentColors[0];
    // Copied before the voice is set, because the colour object is held by reference and its clip
    // is about to be replaced.
    const std::string name = shown.audioClip->Name();
    // The voice is set by position in the full palette, while the game holds its own shuffled
    // pick, so the place is looked up by clip name.
    const auto index =
        static_cast<std::size_t>(std::find_if(Manager().totalColors.begin(), Manager().totalColors.end(),
                                              [&](const ColorObject& c) { return c.audioClip->Name() == name; }) -
                                 Manager().totalColors.begin());
    // The length of 1.25 s marks the new clip in the checks that follow. Its own name must not
    // survive: wagons, eggs and the sound tag are all matched by the colour's name, and a changed
    // name would break that link.
    Manager().SetColourVoice(index, engine::AudioClip::Tone("downloaded-1234", 300, 1.25));

    EXPECT_NEAR(Manager().audioController->GetAudioLength(name), 1.25, 0.01) << "the tag plays the voice";
    EXPECT_EQ(Manager().currentColors[0].audioClip->Name(), name) << "the voice keeps the colour's name";
    for (const auto& wagon : Manager().boogieObjects) {
        if (wagon->clip->Name() == name) {
            EXPECT_NEAR(wagon->clip->Length(), 1.25, 0.01);
        }
    }
    for (const auto& egg : Manager().currentEggObjects) {
        if (egg->clip->Name() == name) {
            EXPECT_NEAR(egg->clip->Length(), 1.25, 0.01);
        }
    }
    // A clip without sound must not replace a working one, so the length stays that of the voice
    // set before.
    Manager().SetColourVoice(index, engine::AudioClip::Empty("broken"));
    EXPECT_NEAR(Manager().audioController->GetAudioLength(name), 1.25, 0.01) << "an empty download changes nothing";
}

TEST_F(ColorsSceneTest, TheBackButtonClicksThenGoesToThePreviousScene) {
    Tap(*engine::GameObject::Find("BackButton"));
    // Stops 0.05 s before the delay ends, when the scene must still be the same; this leaves the
    // click time to be heard before the change.
    Seconds(Data::kBackDelay - 0.05);
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), ColorsScene::kName);
    ASSERT_TRUE(
        StepUntil([this] { return world.Service<engine::SceneManager>().ActiveSceneName() != ColorsScene::kName; }));
}

}  // namespace
