// The sparkling lines played with the finger on the simulated clock: a drawn line burns as a fuse from
// where it began to where it ended and ends in one firework; one line at a time; the opening hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "learning_games/sparkling_lines/SparkingAssetEffect.h"
#include "learning_games/sparkling_lines/SparklingTable.h"
#include "learning_games/sparkling_lines/SparklingLine.h"
#include "learning_games/sparkling_lines/SparklingScene.h"
#include "learning_games/sparkling_lines/TouchDrawer.h"
#include "learning_games/sparkling_lines/TutorialLineMove.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using engine::Vector2;

class SparklingLinesTest : public testsupport::FoundationTest {
protected:
    SparklingLinesTest() {
        world.Service<engine::EventSystem>();
        engine::SceneRegistry::Register(SparklingScene::kName, &SparklingScene::Build);
        engine::SceneRegistry::Register("ActivitySelection", [] { engine::GameObject::Create("Selection"); });
        world.Service<engine::SceneManager>().LoadScene(SparklingScene::kName);
        Step(3);
        controller = engine::GameObject::FindObjectOfType<SparkingAssetEffect>();
    }

    // World points on the 1280 x 720 screen: 100 pixels a unit, the origin in the middle.
    static Vector2 Screen(Vector2 world) { return {640 + world.x * 100, 360 + world.y * 100}; }
    static std::vector<SparklingLine*> Lines() { return engine::GameObject::FindObjectsOfType<SparklingLine>(); }
    // Draws from `from` to `to` in `steps` frames and lets go.
    void DrawLine(Vector2 from, Vector2 to, int steps = 10) { Drag(Screen(from), Screen(to), steps); }
    // The spark copies running along lines (the spark itself stays hidden).
    std::vector<engine::GameObject*> Sparks() const {
        std::vector<engine::GameObject*> sparks;
        for (engine::Transform* child : controller->TopCanvas->Children()) {
            engine::GameObject* object = child->GetGameObject();
            if (object->ActiveSelf() && object->Name().starts_with("BrightEffect")) sparks.push_back(object);
        }
        return sparks;
    }

    SparkingAssetEffect* controller = nullptr;
};

TEST_F(SparklingLinesTest, TheSparkRunsFromTheStartOfTheDrawingToItsEndAndTheFireworkGoesOffThere) {
    ASSERT_NE(controller, nullptr);
    DrawLine({-3, 0}, {3, 1}, 12);
    const std::vector<SparklingLine*> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    engine::Ref<SparklingLine> line(lines.front());
    ASSERT_TRUE(line->HasBurnStarted());
    EXPECT_NEAR(line->lastPos.x, 3, 0.05) << "the last point drawn";
    const int points = line->lineRenderer->PositionCount();
    ASSERT_GE(points, 10);

    // The first step puts the spark on the first point drawn and cuts the line by one.
    Step(2);
    EXPECT_EQ(line->lineRenderer->PositionCount(), points - 1);
    ASSERT_EQ(Sparks().size(), 1u);
    engine::GameObject* spark = Sparks().front();
    EXPECT_NEAR(spark->GetTransform()->Position().x, -3, 0.05);

    // One point per 0.02 s step: the burn lasts about points x 0.02 s (one step a frame at most).
    ASSERT_TRUE(StepUntil([&] { return line->lineRenderer->PositionCount() == 0; }, 3 * points));
    EXPECT_NEAR(spark->GetTransform()->Position().x, 3, 0.3) << "the spark ends where the drawing ended";
    EXPECT_TRUE(TouchDrawer::isLineActiviate) << "no new line until the firework";
    Seconds(SparklingTable::kFireworkDelaySeconds - 0.05);
    EXPECT_FALSE(controller->BOMB->IsPlaying());
    Seconds(0.1);
    ASSERT_TRUE(controller->BOMB->IsPlaying());
    EXPECT_NEAR(controller->BOMB->GetTransform()->Position().x, 3, 0.05);
    EXPECT_FALSE(TouchDrawer::isLineActiviate);
    EXPECT_EQ(controller->FireworkCount(), 1);
    Seconds(SparklingTable::kBurntLineSeconds);
    EXPECT_FALSE(line) << "the burnt line is removed a second after its burn";
}

TEST_F(SparklingLinesTest, ATapDuringABurnStartsNoSecondLineBurnOrFirework) {
    DrawLine({-4, -1}, {4, -1}, 30);
    ASSERT_EQ(Lines().size(), 1u);
    Step(4);
    Tap(Screen({0, 2}));
    Step(2);
    Tap(Screen({1, 2}));
    EXPECT_EQ(Lines().size(), 1u) << "no line starts while one burns";
    EXPECT_EQ(Sparks().size(), 1u);
    Seconds(3);
    EXPECT_EQ(controller->FireworkCount(), 1);
}

TEST_F(SparklingLinesTest, ANewLinesReleaseDoesNotBurnTheOldLineAgainInItsLastSecond) {
    DrawLine({-4, 0}, {-1, 0}, 8);
    ASSERT_TRUE(StepUntil([&] { return !TouchDrawer::isLineActiviate; }, 120)) << "the first firework";
    ASSERT_EQ(Lines().size(), 1u) << "the burnt line is still there";
    DrawLine({1, 0}, {4, 1}, 8);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(controller->FireworkCount(), 1) << "the old line made no second firework";
    EXPECT_TRUE(TouchDrawer::isLineActiviate) << "the new line still burns";
    Seconds(3);
    EXPECT_EQ(controller->FireworkCount(), 2);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SparklingLinesTest, AVeryShortTapBurnsAtOnceAndFiresAtTheTapPoint) {
    Tap(Screen({2, -2}));
    ASSERT_TRUE(StepUntil([&] { return !TouchDrawer::isLineActiviate; }, 60));
    EXPECT_EQ(controller->FireworkCount(), 1);
    EXPECT_NEAR(controller->BOMB->GetTransform()->Position().x, 2, 0.05);
    EXPECT_NEAR(controller->BOMB->GetTransform()->Position().y, -2, 0.05);
}

TEST_F(SparklingLinesTest, APressOnTheBackButtonStartsNoLineAndBackStopsLaterBurns) {
    engine::GameObject* back = engine::GameObject::Find("BackButton");
    ASSERT_NE(back, nullptr);
    Tap(*back);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(controller->isBackHome);
}

TEST_F(SparklingLinesTest, TheHintFillsRestsBurnsBackOnceAndEndsWithTheBang) {
    auto* tutorial = engine::GameObject::FindObjectOfType<TutorialLineMove>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->TutHand->ActiveSelf());
    Seconds(0.5);
    EXPECT_NEAR(tutorial->fillAmount, 0.5f, 0.05f);
    Seconds(0.55);
    EXPECT_FLOAT_EQ(tutorial->fillAmount, 1.0f);
    EXPECT_FALSE(tutorial->IsBurningBack()) << "it rests while full";
    Seconds(SparklingTable::kTutorialDisplaySeconds);
    EXPECT_TRUE(tutorial->IsBurningBack());
    EXPECT_TRUE(tutorial->Bright->ActiveSelf());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(tutorial->fillAmount, 0.0f);
    EXPECT_FALSE(tutorial->Bright->ActiveSelf());
    EXPECT_TRUE(tutorial->BlastEffect->ActiveSelf());
    EXPECT_FALSE(tutorial->TutHand->ActiveSelf());
    Seconds(2);
    EXPECT_FLOAT_EQ(tutorial->fillAmount, 0.0f) << "the hint runs once a visit";
}

}  // namespace

// A portrait screen, 720 x 1280, gets a sky of its own: every star and the moon inside the view and clear of
// the back button, and a line drawn there burns to the point where the finger let go.
class SparklingPortraitTest : public testsupport::FoundationTest {
protected:
    SparklingPortraitTest() {
        world.Service<engine::EventSystem>();
        world.Service<engine::Screen>().SetResolution(720, 1280);
        engine::SceneRegistry::Register(SparklingScene::kName, &SparklingScene::Build);
        world.Service<engine::SceneManager>().LoadScene(SparklingScene::kName);
        Step(3);
        controller = engine::GameObject::FindObjectOfType<SparkingAssetEffect>();
    }
    // World points on the portrait screen: 100 pixels a unit, the origin in the middle.
    static Vector2 Screen(engine::Vector3 at) { return {360 + at.x * 100, 640 + at.y * 100}; }

    SparkingAssetEffect* controller = nullptr;
};

TEST_F(SparklingPortraitTest, TheSkyFillsTheViewAndALineBurnsWhereItWasDrawn) {
    const auto back = world.Service<engine::ObjectScreenLocator>().ScreenRect(*engine::GameObject::Find("BackButton"));
    ASSERT_TRUE(back);
    EXPECT_GE(std::min(back->width, back->height), 120.0f);
    int shown = 0;
    for (engine::Transform* child : engine::GameObject::Find("Sky")->GetTransform()->Children()) {
        const Vector2 at = Screen(child->Position());
        SCOPED_TRACE(child->GetGameObject()->Name() + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
        EXPECT_TRUE(at.x > 20 && at.x < 700 && at.y > 20 && at.y < 1260);
        EXPECT_FALSE(at.x >= back->x && at.x <= back->XMax() && at.y >= back->y && at.y <= back->YMax());
        ++shown;
    }
    EXPECT_GT(shown, 10);

    ASSERT_NE(controller, nullptr);
    Drag(Screen({-2, -3, 0}), Screen({2, 4, 0}), 12);
    ASSERT_TRUE(StepUntil([&] { return controller->BOMB && controller->BOMB->IsPlaying(); }, 600));
    const engine::Vector3 at = controller->BOMB->GetTransform()->Position();
    EXPECT_NEAR(at.x, 2, 0.1);
    EXPECT_NEAR(at.y, 4, 0.1);
}
