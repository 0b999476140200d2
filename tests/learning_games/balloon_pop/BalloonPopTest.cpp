// Balloon pop on the simulated clock through the real scene: targets in list order, the launch draw,
// sets of three target pops raising the cage, the fourth set freeing the animal, and one pool and one
// launch routine however often a game starts.
#include "learning_games/balloon_pop/BalloonManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "learning_games/balloon_pop/Balloon.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/balloon_pop/BalloonPopScene.h"
#include "learning_games/balloon_pop/BalloonPopTutorial.h"
#include "learning_games/balloon_pop/MenuAreaManager.h"

namespace {

using Data = BalloonPopTable;

class BalloonPopTest : public testsupport::ActivitySceneTest {
protected:
    explicit BalloonPopTest(int width = 1280, int height = 720) {
        world.Service<engine::Screen>().SetResolution(width, height);
        engine::Random::InitState(17);
        engine::Log::SetRunReportEnabled(true);
        RegisterScene(BalloonPopScene::kName, &BalloonPopScene::Build, {});
        Load(BalloonPopScene::kName);
        Step(2);
        manager = engine::GameObject::FindObjectOfType<BalloonManager>();
        menu = engine::GameObject::FindObjectOfType<MenuAreaManager>();
    }
    ~BalloonPopTest() override {
        engine::Log::SetRunReportEnabled(false);
        world.Shutdown();
    }

    // The opening's game of letters, once its panorama is over.
    void StartLetters() {
        ASSERT_TRUE(StepUntil([this] { return manager->Launching(); }, 14 * 60));
        Step();
    }
    std::string Target() const { return manager->currentAnswer.sprite ? manager->currentAnswer.sprite->Name() : ""; }
    Balloon* FreeBalloon() const {
        for (const auto& balloon : manager->balloonPool) {
            if (balloon && balloon->IsSpawnable()) return balloon.Get();
        }
        return nullptr;
    }
    // Launches a balloon with the target and pops it.
    void PopTarget() {
        Balloon* balloon = FreeBalloon();
        ASSERT_NE(balloon, nullptr);
        balloon->SetData(manager, manager->currentAnswer, manager->currentItemType);
        balloon->StartAnim();
        balloon->OnBalloonClicked();
    }
    // Three target pops; the next target shows a second later.
    void PopSet() {
        for (int i = 0; i < Data::kAnswerChangingCount; ++i) PopTarget();
    }
    float RopeY() const { return manager->CageRope->LocalPosition().y; }
    bool FinishShown() const { return log.Contains("[finish] BalloonPop stars=3"); }

    testsupport::LogCapture log;
    BalloonManager* manager = nullptr;
    MenuAreaManager* menu = nullptr;
};

// A portrait screen: the six category cards stand whole in two rows, and in the game the target, its answers and
// the cage keep clear of the back button, of each other and of the screen's edges.
class BalloonPopPortraitTest : public BalloonPopTest {
protected:
    BalloonPopPortraitTest() : BalloonPopTest(720, 1280) {}
};

TEST_F(BalloonPopPortraitTest, CardsTargetAnswersAndCageAllShowWholeAndApart) {
    const auto& locate = world.Service<engine::ObjectScreenLocator>();
    auto whole = [&](const engine::GameObject& object) {
        const auto rect = locate.ScreenRect(object);
        EXPECT_TRUE(rect) << object.Name();
        const engine::Rect r = rect.value_or(engine::Rect{});
        EXPECT_TRUE(r.x >= 0 && r.XMax() <= 720 && r.y >= 0 && r.YMax() <= 1280) << object.Name();
        return r;
    };
    std::vector<engine::Rect> cards;
    for (const auto& button : menu->CategoryButtons) {
        const engine::Rect rect = whole(*button->GetGameObject());
        EXPECT_GE(std::min(rect.width, rect.height), 120.0f);
        for (const engine::Rect& other : cards) EXPECT_FALSE(rect.Overlaps(other));
        cards.push_back(rect);
    }

    StartLetters();
    const engine::Rect back = whole(*engine::GameObject::Find("BackButton"));
    const engine::Rect target = whole(*manager->answerAreaObject);
    const engine::Rect answers = whole(*manager->optionAreaObject);
    const engine::Rect cage = whole(*manager->BaseCage);
    EXPECT_FALSE(target.Overlaps(back));
    EXPECT_FALSE(target.Overlaps(answers));
    EXPECT_FALSE(answers.Overlaps(back));
    EXPECT_FALSE(cage.Overlaps(answers));
}

TEST_F(BalloonPopTest, TargetsFollowTheListAndWrapAround) {
    StartLetters();
    EXPECT_EQ(Target(), "BalloonPop/A") << "the first target is the first answer";
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        manager->SetCurrentAnswer(ItemType::ALPHABET, 1);
        seen += Target().back();
    }
    EXPECT_EQ(seen, "BCDEFAB");
}

struct RatioCase {
    const char* name;
    int targetIndex;
    double carried;  // launches that carry the target
};
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

class BalloonPopRatioTest : public BalloonPopTest, public ::testing::WithParamInterface<RatioCase> {};

// Four of the ten draws make a target; the others draw an answer that is never the category's last.
TEST_P(BalloonPopRatioTest, FortyPercentOfLaunchesAreDrawnAsTargets) {
    StartLetters();
    manager->shouldSpawn = false;
    for (int i = 0; i < GetParam().targetIndex; ++i) manager->SetCurrentAnswer(ItemType::ALPHABET, 0);
    const int before = manager->launches;
    const int drawsBefore = manager->targetDraws;
    int carried = 0;
    constexpr int kLaunches = 5000;
    for (int i = 0; i < kLaunches; ++i) {
        if (!FreeBalloon()) {
            for (auto& balloon : manager->balloonPool) balloon->ResetObject();
        }
        Balloon* next = FreeBalloon();
        ASSERT_TRUE(manager->CreateBalloons());
        if (next->isCorrectAnswer) ++carried;
    }
    EXPECT_EQ(manager->launches - before, kLaunches);
    EXPECT_NEAR((manager->targetDraws - drawsBefore) / double(kLaunches), 0.4, 0.02);
    EXPECT_NEAR(carried / double(kLaunches), GetParam().carried, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Targets, BalloonPopRatioTest,
                         ::testing::Values(RatioCase{"FirstAnswer", 0, 0.4 + 0.6 / 5},
                                           RatioCase{"LastAnswer", 5, 0.4}));

TEST_F(BalloonPopTest, ThreeTargetPopsMakeASetThatRaisesTheCageAndNamesTheNextTarget) {
    StartLetters();
    const float start = RopeY();
    PopTarget();
    PopTarget();
    EXPECT_EQ(manager->setCount, 0);
    PopTarget();
    EXPECT_EQ(manager->setCount, 1);
    EXPECT_FLOAT_EQ(RopeY(), start + Data::kRopeStep) << "at once";
    EXPECT_EQ(Target(), "BalloonPop/B");
    Seconds(1.1);
    PopSet();
    Seconds(1.1);
    PopSet();
    EXPECT_EQ(manager->setCount, 3);
    EXPECT_FLOAT_EQ(RopeY(), start + 3 * Data::kRopeStep);
    EXPECT_FALSE(manager->isActivityComplete);
}

TEST_F(BalloonPopTest, ABalloonOfTheTargetBeforeCountsAsWrongAndPopsSilently) {
    StartLetters();
    PopSet();
    Seconds(1.1);
    Balloon* stale = FreeBalloon();
    AnswerType a = manager->answers[ItemType::ALPHABET][0];
    manager->SetCurrentAnswer(ItemType::ALPHABET, 0);  // as if the balloon rose while the target changed
    stale->SetData(manager, a, ItemType::ALPHABET);
    EXPECT_FALSE(stale->isCorrectAnswer);
    const int sets = manager->setCount;
    stale->OnBalloonClicked();
    EXPECT_EQ(manager->setCount, sets);
    EXPECT_EQ(manager->correctAnswersForSession, 0);
}

TEST_F(BalloonPopTest, TheFourthSetFreesTheAnimalOnTheClockAndANewOneComesWithTheNextTarget) {
    StartLetters();
    const float start = RopeY();
    for (int set = 0; set < 3; ++set) {
        PopSet();
        Seconds(1.1);
        ASSERT_EQ(manager->setCount, set + 1);
    }
    ASSERT_EQ(Target(), "BalloonPop/D");
    engine::GameObject* caged = manager->RandomizeCagedAnimal.Get();
    ASSERT_NE(caged, nullptr);
    PopSet();
    EXPECT_TRUE(manager->isActivityComplete);
    EXPECT_EQ(Target(), "BalloonPop/D") << "the freeing keeps the target";
    Seconds(0.5);
    EXPECT_GT(RopeY(), start + 3 * Data::kRopeStep);
    EXPECT_LT(RopeY(), start + Data::kRopeFreedY);
    Seconds(0.55);
    EXPECT_NEAR(RopeY(), start + Data::kRopeFreedY, 0.5f) << "up in 1 s";
    EXPECT_TRUE(manager->BaseCage->ActiveSelf());
    Seconds(0.5);  // 1.55 s
    EXPECT_FALSE(manager->BaseCage->ActiveSelf()) << "the cage opens 1.5 s in";
    EXPECT_NEAR(manager->optionAreaGroup->Alpha(), 0.0f, 1e-3f);
    Seconds(1.0);  // 2.55 s: the animal has walked out in 1 s
    const engine::Vector3 out = manager->AnimalTarget->Position();
    EXPECT_NEAR(caged->GetTransform()->Position().x, out.x, 0.5f);
    EXPECT_NEAR(caged->GetTransform()->Position().y, out.y, 0.5f);
    Seconds(1.3);  // 3.85 s
    EXPECT_FALSE(FinishShown());
    Seconds(0.3);  // 4.15 s
    EXPECT_TRUE(FinishShown()) << "the stars 4 s after the last pop";
    Seconds(6);
    EXPECT_NE(manager->RandomizeCagedAnimal.Get(), caged) << "a new animal";
    EXPECT_NE(manager->RandomizeCagedAnimal.Get(), nullptr);
    EXPECT_TRUE(manager->BaseCage->ActiveSelf());
    EXPECT_FLOAT_EQ(RopeY(), start);
    EXPECT_EQ(manager->setCount, 0);
    EXPECT_EQ(Target(), "BalloonPop/E") << "the targets go on, they do not restart";
    EXPECT_FALSE(manager->isActivityComplete);
}

// The sets are over once the fourth frees the animal: targets popped while it walks out start nothing.
TEST_F(BalloonPopTest, PopsWhileTheFreedAnimalWalksOutStartNoSecondFreeing) {
    StartLetters();
    for (int set = 0; set < 3; ++set) {
        PopSet();
        Seconds(1.1);
    }
    PopSet();
    ASSERT_TRUE(manager->isActivityComplete);
    Seconds(1.0);
    PopSet();
    PopSet();
    EXPECT_EQ(manager->setCount, 4);
    EXPECT_EQ(manager->correctAnswersForSession, 0);
    Seconds(12);
    const auto finishes = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("[finish] BalloonPop") != std::string::npos;
    });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(manager->setCount, 0);
    EXPECT_EQ(manager->OptionCage->ChildCount(), 1) << "one new caged animal";
    EXPECT_EQ(Target(), "BalloonPop/E");
}

// Redraws "while it is the one used last" or "while it equals the target's colour" never end when the
// scene offers nothing else; the draws are bounded.
TEST_F(BalloonPopTest, OneSpawnPointOrNoOtherColourStillLaunches) {
    StartLetters();
    manager->shouldSpawn = false;
    manager->balloonSpawnPoints.resize(1);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(manager->CreateBalloons());
        EXPECT_EQ(manager->lastSpawnPoint, 0);
    }

    Balloon* balloon = FreeBalloon();
    AnswerType red = manager->answers[ItemType::COLOR][0];
    balloon->randomColor.assign(3, red.colorOfSprite);
    balloon->SetRandomBalloonColor(red, ItemType::COLOR);
    EXPECT_TRUE(Balloon::SameColor(balloon->balloonImage->GetColor(), red.colorOfSprite));
}

TEST_F(BalloonPopTest, TheSameSpawnPointNeverComesTwiceInARow) {
    StartLetters();
    manager->shouldSpawn = false;
    int last = -1;
    std::vector<int> used(manager->balloonSpawnPoints.size());
    for (int i = 0; i < 600; ++i) {
        const int point = manager->GetRandomSpawnPoint();
        ASSERT_NE(point, last);
        ++used[static_cast<std::size_t>(point)];
        last = point;
    }
    for (int count : used) EXPECT_GT(count, 60);
}

TEST_F(BalloonPopTest, ASecondGameStartMakesNoSecondPoolOrLaunchRoutine) {
    StartLetters();
    manager->InitGame(ItemType::FRUIT);
    Step();
    EXPECT_EQ(manager->balloonPool.size(), static_cast<std::size_t>(Data::kMaxObjectsToPool));
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Balloon>(true).size(),
              static_cast<std::size_t>(Data::kMaxObjectsToPool));
    EXPECT_EQ(manager->optionAreaItems.size(), 6u);
    const int before = manager->launches;
    Seconds(12);
    // One routine launches every 1 to 1.5 s: 8 to 12 in 12 s; two would launch about twice as many.
    EXPECT_GE(manager->launches - before, 8);
    EXPECT_LE(manager->launches - before, 13);
}

TEST_F(BalloonPopTest, TheOpeningStartsLettersAfterItsPanorama) {
    Seconds(Data::kPanSeconds + Data::kAfterPan + Data::kBeforeFirstGame - 0.2);
    EXPECT_FALSE(manager->Launching());
    Seconds(0.4);
    EXPECT_TRUE(manager->Launching());
    EXPECT_EQ(manager->currentItemType, ItemType::ALPHABET);
    EXPECT_FALSE(menu->menuArea->ActiveSelf());
}

TEST_F(BalloonPopTest, ACategoryChosenDuringTheOpeningKeepsPlaying) {
    Seconds(3);
    Tap(*engine::GameObject::Find("Fruit"));
    Seconds(Data::kPanSeconds + Data::kAfterPan + Data::kBeforeFirstGame);
    EXPECT_EQ(manager->currentItemType, ItemType::FRUIT);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Balloon>(true).size(),
              static_cast<std::size_t>(Data::kMaxObjectsToPool));
}

// The effects live in canvas units (a pop is drawn hundreds of units wide before the canvas scales it);
// drawn by the camera as well, they were giant world sprites that took seconds a frame.
TEST_F(BalloonPopTest, EffectsAreDrawnByTheCanvasAloneNeverByTheCamera) {
    StartLetters();
    PopSet();
    Balloon* decoy = FreeBalloon();
    decoy->SetData(manager, manager->answers[ItemType::ALPHABET][5], ItemType::ALPHABET);
    decoy->StartAnim();
    decoy->OnBalloonClicked();
    Step();
    const auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const auto systems = engine::GameObject::FindObjectsOfType<engine::ParticleSystem>(true);
    ASSERT_GE(systems.size(), 6u) << "the showers and the pop";
    for (const auto* system : systems) {
        if (!system->GetGameObject()->ActiveInHierarchy()) continue;
        std::vector<engine::DrawItem> items;
        system->CollectDrawItems(*camera, items);
        EXPECT_TRUE(system->DrawnByCanvas() && items.empty()) << system->GetGameObject()->Name();
    }
}

// The tutorial balloon rises to its stop in 1.5 s, the hand points at 1 s, the balloon pops at 2 s and the
// hand goes at 3 s; on the scene's start and again on each category choice.
TEST_F(BalloonPopTest, TheTutorialBalloonRisesIsPointedAtAndPopsOnStartAndOnEachCategory) {
    BalloonPopTutorial* tutorial = manager->tutorial.Get();
    ASSERT_NE(tutorial, nullptr);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        engine::Transform* balloon = tutorial->TutorialBalloon->GetTransform();
        EXPECT_TRUE(tutorial->TutorialBalloon->ActiveInHierarchy());
        EXPECT_TRUE(tutorial->TutorialBalloonImage->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(tutorial->TutorialHand->ActiveSelf());
        Seconds(1.1);
        EXPECT_TRUE(tutorial->TutorialHand->ActiveInHierarchy());
        Seconds(0.5);
        EXPECT_NEAR(balloon->Position().x, tutorial->TempBalloon->Position().x, 0.5f);
        EXPECT_NEAR(balloon->Position().y, tutorial->TempBalloon->Position().y, 0.5f);
        Seconds(0.5);  // 2.1 s
        EXPECT_FALSE(tutorial->TutorialBalloonImage->GetGameObject()->ActiveSelf()) << "popped";
        EXPECT_TRUE(tutorial->HandAudio->IsPlaying());
        EXPECT_FLOAT_EQ(balloon->LocalPosition().y, Data::kTutorialParkY);
        EXPECT_TRUE(tutorial->TutorialHand->ActiveSelf());
        Seconds(1.0);  // 3.1 s
        EXPECT_FALSE(tutorial->TutorialHand->ActiveSelf());
        EXPECT_FALSE(tutorial->Playing());
    };
    check("scene start");
    StartLetters();
    Tap(*engine::GameObject::Find("BackButton"));
    Step();
    ASSERT_TRUE(menu->menuArea->ActiveSelf());
    Tap(*engine::GameObject::Find("Fruit"));
    Step();
    check("category choice");
}

}  // namespace
