// Free drawing through the finger: strokes only inside the frame, the colour picks that prepare a stroke,
// the proceed rule, the eraser's colour, the stars and the way out.
#include <gtest/gtest.h>

#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "learning_games/drawing/DrawingActivityManager.h"
#include "learning_games/drawing/FreeDrawingTable.h"
#include "learning_games/drawing/FreeDrawingScene.h"
#include "learning_games/drawing/GenericDrawLine.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using Data = FreeDrawingTable;
using engine::Vector2;

// Loads the real drawing scene and works it through simulated taps and drags. Strokes are the
// children of the current frame, so the helpers count and read them there, and a stroke that was
// prepared but not yet drawn counts too.
class FreeDrawingTest : public testsupport::ActivitySceneTest {
protected:
    FreeDrawingTest() {
        RegisterScene(FreeDrawingScene::kName, &FreeDrawingScene::Build, {});
        // A bare scene under the name the way out leads to, so that leaving has somewhere to
        // arrive.
        engine::SceneRegistry::Register("ActivitySelection", [] { engine::GameObject::Create("Selection"); });
        // Kept alive across scene loads; otherwise loading the drawing scene right after this
        // would destroy the input object.
        engine::Object::DontDestroyOnLoad(engine::GameObject::Create("Input")->AddComponent<HardwareInputManager>());
        scenes.LoadScene(FreeDrawingScene::kName);
        Step(3);
    }

    DrawingActivityManager& manager() { return *DrawingActivityManager::Instance(); }
    int Strokes() { return manager().currFrame->GetTransform()->ChildCount(); }
    engine::LineRenderer* Stroke(int i) {
        return manager().currFrame->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<engine::LineRenderer>();
    }
    // A point of the frame, (0, 0) its bottom-left and (1, 1) its top-right corner, on the screen.
    Vector2 OnFrame(float u, float v) {
        // Measures from the centre of the board: u = 0 gives the centre minus half the width, u =
        // 0.5 the centre itself, u = 1 the centre plus half the width. The camera then turns the
        // world point into the screen position that a finger would have.
        const Vector2 centre = Data::kLandscape.boardCentre;
        const Vector2 size = Data::kLandscape.boardSize;
        const engine::Vector3 world{centre.x + (u - 0.5f) * size.x, centre.y + (v - 0.5f) * size.y, 0};
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Pick(const char* button) {
        Tap(*engine::GameObject::Find(button));
        Step();
    }
    bool ProceedOn() { return manager().proceed->IsInteractable(); }

    // Initialised before the constructor body runs, which already uses it to load the scene.
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
};

TEST_F(FreeDrawingTest, OnlyAPressInsideTheFrameStartsAStrokeAndOnlyMovesInsideAreRecorded) {
    Drag({640, 8}, {700, 12}, 6);  // below the frame
    EXPECT_EQ(Strokes(), 0);
    Drag(OnFrame(0.2f, 0.5f), OnFrame(0.4f, 0.5f), 6);
    ASSERT_EQ(Strokes(), 1);
    // Remembered so that the last check can show that a second drag adds nothing to the first
    // stroke.
    const int points = Stroke(0)->PositionCount();
    EXPECT_GE(points, 5);
    Drag(OnFrame(0.2f, 0.3f), {640, 8}, 6);  // out of the frame on the way
    ASSERT_EQ(Strokes(), 2) << "each further press starts a new stroke";
    EXPECT_LT(Stroke(1)->PositionCount(), 6) << "nothing is recorded outside";
    EXPECT_EQ(Stroke(0)->PositionCount(), points);
}

TEST_F(FreeDrawingTest, TwoPicksInARowPrepareOneStrokeThatTheNextDrawingFills) {
    Pick("Colour1");
    // The first pick has already prepared an empty stroke. The second must recolour or replace it,
    // not add another, or unused strokes would pile up in the frame and count towards proceeding.
    Pick("Colour5");
    ASSERT_EQ(Strokes(), 1);
    EXPECT_EQ(Stroke(0)->PositionCount(), 0);
    Drag(OnFrame(0.2f, 0.5f), OnFrame(0.6f, 0.5f), 6);
    ASSERT_EQ(Strokes(), 1) << "the drawing goes into the prepared stroke";
    EXPECT_GT(Stroke(0)->PositionCount(), 0);
    // Button names count from 1 and the palette from 0, so Colour5 is entry 4.
    EXPECT_EQ(engine::Color32::From(Stroke(0)->startColor), Data::kPalette[4]);
    Drag(OnFrame(0.2f, 0.2f), OnFrame(0.6f, 0.2f), 6);
    EXPECT_EQ(Strokes(), 2);
    EXPECT_EQ(engine::Color32::From(Stroke(1)->startColor), Data::kPalette[4]) << "the colour stays picked";
    EXPECT_LT(Stroke(1)->GetTransform()->LocalPosition().z, Stroke(0)->GetTransform()->LocalPosition().z)
        << "later strokes lie nearer the camera";
}

TEST_F(FreeDrawingTest, ProceedComesOnAtThreeStrokesOrStrokesAsLongAsMostOfTheFrame) {
    // The diagonal spans 0.96 of each side, so its box gives 1.92w + 1.92h, which exceeds w + 2h
    // on any frame that is not extremely tall. Half the diagonal spans 0.48 and gives 0.96w +
    // 0.96h, below w + 2h for any shape. The short strokes stay far under that length, so it is
    // their number that decides.
    struct Case {
        const char* what;
        std::vector<std::pair<Vector2, Vector2>> strokes;  // in frame units
        bool on;
    } cases[] = {
        {"one short", {{{0.2f, 0.5f}, {0.3f, 0.5f}}}, false},
        {"two short", {{{0.2f, 0.5f}, {0.3f, 0.5f}}, {{0.2f, 0.4f}, {0.3f, 0.4f}}}, false},
        {"three short",
         {{{0.2f, 0.5f}, {0.3f, 0.5f}}, {{0.2f, 0.4f}, {0.3f, 0.4f}}, {{0.2f, 0.3f}, {0.3f, 0.3f}}},
         true},
        // Corner to corner: 2 (w + h) of its box against the frame's w + 2h.
        {"one across the frame", {{{0.02f, 0.02f}, {0.98f, 0.98f}}}, true},
        {"one across half the frame", {{{0.02f, 0.02f}, {0.5f, 0.5f}}}, false},
    };
    for (const Case& c : cases) {
        for (const auto& [from, to] : c.strokes) Drag(OnFrame(from.x, from.y), OnFrame(to.x, to.y), 8);
        Step();
        EXPECT_EQ(ProceedOn(), c.on) << c.what;
        // Goes from the last child to the first, because an immediate destroy shortens the list
        // and would shift the indices still to come.
        for (int i = Strokes() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(manager().currFrame->GetTransform()->GetChild(i)->GetGameObject());
        // The line being drawn was destroyed with the others, so the next press has to begin a new
        // one instead of adding points to it.
        manager().drawLine->isNewLineRequired = true;
    }
}

TEST_F(FreeDrawingTest, AStrokePreparedByAPickCountsBeforeAnythingIsDrawnInIt) {
    Drag(OnFrame(0.2f, 0.5f), OnFrame(0.3f, 0.5f), 6);
    Drag(OnFrame(0.2f, 0.4f), OnFrame(0.3f, 0.4f), 6);
    EXPECT_FALSE(ProceedOn());
    // Two drawn strokes plus the empty one prepared by this pick make three. The rule is asked
    // directly first, then the button is checked to show that it follows the rule.
    Pick("Colour2");
    EXPECT_TRUE(manager().CheckIfCanProceed());
    EXPECT_TRUE(ProceedOn());
}

// Erasing is drawing: the eraser leaves a further stroke in the colour of the paper and removes
// none of the existing ones.
TEST_F(FreeDrawingTest, TheEraserDrawsInThePapersColour) {
    EXPECT_EQ(engine::Color32::From(manager().EraserColor()), Data::kPaper);
    Pick("Eraser");
    Drag(OnFrame(0.2f, 0.5f), OnFrame(0.6f, 0.5f), 6);
    EXPECT_EQ(engine::Color32::From(Stroke(0)->startColor), Data::kPaper);
}

TEST_F(FreeDrawingTest, ProceedShowsTheStarsThenAFreshFrame) {
    for (float v : {0.2f, 0.4f, 0.6f}) Drag(OnFrame(0.2f, v), OnFrame(0.5f, v), 6);
    ASSERT_TRUE(ProceedOn());
    Tap(*engine::GameObject::Find("Proceed"));
    // One second in, the three strokes must still be there; after six more the frame has been
    // emptied, which also turns the proceed button off again.
    Seconds(1);
    EXPECT_EQ(Strokes(), 3) << "the drawing stays under the stars";
    Seconds(6);
    EXPECT_EQ(Strokes(), 0);
    EXPECT_FALSE(ProceedOn());
    Drag(OnFrame(0.2f, 0.5f), OnFrame(0.5f, 0.5f), 6);
    EXPECT_EQ(Strokes(), 1) << "drawing starts again";
}

TEST_F(FreeDrawingTest, TheFillCompareLineNamesBothLengths) {
    EXPECT_EQ(DrawingActivityManager::FillCompareText(21.4f, 3.5f),
              "Fill Compare, Length condition :: 21.4, Line length :: 3.5");
}

TEST_F(FreeDrawingTest, BackLeavesForTheSelectionScreen) {
    // Raises the back event directly instead of simulating a key. The steps that follow give the
    // scene change time to finish.
    HardwareInputManager::OnBack.Invoke();
    Step(40);
    EXPECT_EQ(scenes.ActiveSceneName(), "ActivitySelection");
}

}  // namespace
