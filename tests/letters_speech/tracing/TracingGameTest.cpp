// The tracing game played with the finger through the scene's own pointer path on the simulated clock:
// every figure traced by its strokes, where a stroke may start, abandoned strokes and their drain, the
// chain from one stroke into the next, the praise, the stars and the next figure, the buttons and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/tracing/GameManager.h"
#include "letters_speech/tracing/Path.h"
#include "letters_speech/tracing/Pencil.h"
#include "letters_speech/tracing/Shape.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "letters_speech/tracing/ShapesTable.h"
#include "letters_speech/tracing/TableShape.h"
#include "letters_speech/tracing/TracingFigures.h"
#include "letters_speech/tracing/TracingGameScene.h"
#include "letters_speech/tracing/TracingHandDemo.h"
#include "letters_speech/tracing/TracingRules.h"
#include "letters_speech/tracing/UIEvents.h"
#include "tests/support/ActivitySceneTest.h"
#include "tests/support/LogCapture.h"
#include "ui/audio/AudioController.h"

namespace {

using engine::Vector2;
using Section = TracingFigures::Section;

// Open indexes this array with the section cast to int, so the keys must stay in the order of the
// Section enumerators.
constexpr const char* kKeys[] = {ShapesManager::kLower, ShapesManager::kUpper, ShapesManager::kNumbers};
// Pointer moves no longer than this many pixels, as a finger gives them frame by frame.
constexpr float kMovePixels = 8;

// Manager, Figure and Stroke dereference one another's result without a check, so a test calls
// them after the scene has loaded, and the last two while a figure is open. Tests that expect no
// figure look at Manager().shape instead.
class TracingGameTest : public testsupport::ActivitySceneTest {
protected:
    // Logging goes on here because Heard and the log.Contains checks read what the game writes to
    // the log. TracingMain is registered along with the game because two tests leave the game and
    // wait for that scene to become active.
    TracingGameTest() {
        engine::Log::SetAppLogEnabled(true);
        engine::Log::SetRunReportEnabled(true);
        RegisterScene(TracingGameScene::kName, &TracingGameScene::Build, {"TracingMain"});
    }
    // The switches are static and outlive the fixture, so they are turned off again to keep the
    // next test from inheriting them.
    ~TracingGameTest() override {
        engine::Log::SetAppLogEnabled(false);
        engine::Log::SetRunReportEnabled(false);
    }

    // Opens the game as the picker does: the section's cells, the chosen one and the section's key.
    void Open(Section section, int id) {
        const auto figures = TracingFigures::Of(section);
        ShapesTable::shapes.clear();
        // Figure ids are one-based: the figure at index 0 has id 1, and the last id equals the
        // number of figures.
        for (int i = 1; i <= static_cast<int>(figures.size()); ++i) ShapesTable::shapes.push_back({i});
        // The choice and the section key travel in static members, so both are set before Load,
        // where the scene picks them up while it opens.
        TableShape::selectedShape = TableShape::Record{id};
        ShapesManager::shapeManagerReference = kKeys[static_cast<int>(section)];
        Load(TracingGameScene::kName);
        Step(3);
    }
    GameManager& Manager() { return *GameManager::instance.Get(); }
    Shape& Figure() { return *Manager().shape.Get(); }
    Path& Stroke(int index) { return *Figure().paths[static_cast<std::size_t>(index)].Get(); }
    float FillOf(Path& path) { return path.FillImage()->FillAmount(); }
    std::string Scene() { return world.Service<engine::SceneManager>().ActiveSceneName(); }

    // Guide points are local to the stroke's transform, while the pointer works in screen pixels,
    // so each point goes through world space and the main camera.
    Vector2 ScreenOf(const Path& path, Vector2 local) {
        const engine::Vector3 at = path.GetTransform()->TransformPoint({local.x, local.y, 0});
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }
    // The stroke's centre line on the screen, cut into finger-sized moves, up to `share` of its length.
    std::vector<Vector2> Walk(const Path& path, float share = 1) {
        std::vector<Vector2> line;
        for (Vector2 p : path.guide) line.push_back(ScreenOf(path, p));
        float total = 0;
        for (std::size_t i = 1; i < line.size(); ++i) total += (line[i] - line[i - 1]).Magnitude();
        // The walk opens with the first guide point, so the stroke needs a guide that isn't empty.
        // A share of 0 gives just this point.
        std::vector<Vector2> walk{line.front()};
        float left = total * share;
        for (std::size_t i = 1; i < line.size() && left > 0; ++i) {
            const Vector2 d = line[i] - line[i - 1];
            // The last piece is cut to the length still wanted. With two 100-pixel segments and a
            // share of 0.6, left starts at 120: the first piece is 100 pixels in 13 moves, the
            // second 20 pixels in 3 moves. A share above 1 simply ends at the last guide point.
            const float piece = std::min(d.Magnitude(), left);
            const int moves = std::max(1, static_cast<int>(std::ceil(piece / kMovePixels)));
            // Counting from 1 leaves out the segment's first point, which the piece before has
            // already added, so no point is repeated at the joints.
            for (int m = 1; m <= moves; ++m)
                walk.push_back(line[i - 1] + d * (piece / d.Magnitude() * static_cast<float>(m) / moves));
            left -= piece;
        }
        return walk;
    }
    // Down on the stroke's start, along it, and (unless kept down) up again.
    void Trace(const Path& path, float share = 1, bool release = true) {
        const std::vector<Vector2> walk = Walk(path, share);
        Press(walk.front());
        // The press has already put the finger on the first point, so the moves begin at index 1.
        // With release false the finger stays down at the end of the walk, and the test lifts it
        // or goes on from there.
        for (std::size_t i = 1; i < walk.size(); ++i) MoveTo(walk[i]);
        if (release) Release(walk.back());
    }
    // Whole lines are compared, so the tag "l" doesn't match a longer name that begins with it.
    // The count covers everything captured since the test began, not just the last action.
    int Heard(const std::string& tag) {
        return static_cast<int>(
            std::count(log.Lines().begin(), log.Lines().end(), "[app] Currently Playing audio Name : " + tag));
    }
    // The pencil at the finger is judged by its graphic's enabled flag, not by whether its object
    // is active; a missing graphic counts as hidden.
    bool FingerShown() {
        auto* image = Manager().hand->GetGameObject()->GetComponent<engine::Graphic>();
        return image && image->Enabled();
    }

    // Members are built before the constructor's body runs, so the capture already exists when
    // logging is switched on.
    testsupport::LogCapture log;
};

// No figure may be left that a child cannot finish: each is traced by its own strokes.
TEST_F(TracingGameTest, EveryFigureCompletesWhenEachStrokeIsTracedFromItsStart) {
    for (Section section : {Section::Lower, Section::Upper, Section::Numbers}) {
        Open(section, 1);
        const auto figures = TracingFigures::Of(section);
        for (int id = 1; id <= static_cast<int>(figures.size()); ++id) {
            const std::string label = figures[static_cast<std::size_t>(id - 1)].label;
            // A finished figure cheers about two seconds later and then opens the next one.
            // Cancelling the manager's pending calls keeps that from replacing the figure this
            // pass is about to open.
            Manager().CancelInvoke();
            TableShape::selectedShape = TableShape::Record{id};
            Manager().CreateShape();
            Step(2);
            // These checks are assertions because the lines after them dereference the figure and
            // index its strokes; a failure has to end the test there.
            ASSERT_TRUE(Manager().shape) << label;
            ASSERT_EQ(Figure().Label(), label);
            ASSERT_EQ(static_cast<int>(Figure().paths.size()), figures[static_cast<std::size_t>(id - 1)].Count());
            for (std::size_t i = 0; i < Figure().paths.size(); ++i) {
                // The strokes have to be traced in list order, since a stroke that isn't the
                // current one doesn't start.
                Trace(*Figure().paths[i].Get());
                EXPECT_TRUE(Figure().paths[i]->completed) << label << " stroke " << i + 1;
            }
            EXPECT_TRUE(Figure().completed) << label;
        }
    }
}

TEST_F(TracingGameTest, OnlyTheCurrentStrokesStartLightsAndStarts) {
    Open(Section::Upper, 8);  // H: left stem, right stem, bar
    ASSERT_EQ(Figure().Label(), "H");
    EXPECT_TRUE(Stroke(0).StartCollider()->Enabled());
    EXPECT_FALSE(Stroke(1).StartCollider()->Enabled());
    EXPECT_FALSE(Figure().IsCurrentPath(&Stroke(1)));
    EXPECT_TRUE(Figure().IsCurrentPath(&Stroke(0)));
    EXPECT_FALSE(Figure().IsCurrentPath(nullptr));

    // The second stem first: nothing starts and nothing fills.
    Trace(Stroke(1), 1, false);
    EXPECT_FALSE(Manager().path);
    EXPECT_FLOAT_EQ(FillOf(Stroke(1)), 0);
    // Trace left the finger down so that the checks could run in mid-gesture. It has to be lifted
    // before the next trace presses again.
    Release(Walk(Stroke(1)).back());

    Trace(Stroke(0));
    ASSERT_TRUE(Stroke(0).completed);
    // H still has strokes to go, so the finished stroke is answered with OnCorrect. The last
    // stroke of a figure is answered with the figure's name instead.
    EXPECT_EQ(Heard("OnCorrect"), 1);
    EXPECT_TRUE(Figure().IsCurrentPath(&Stroke(1)));
    EXPECT_TRUE(Stroke(1).StartCollider()->Enabled());
    EXPECT_FALSE(Stroke(0).StartCollider()->Enabled());
}

TEST_F(TracingGameTest, AStrokeObjectOutsideTheFigureCountsAsCurrent) {
    Open(Section::Lower, 12);  // l
    engine::GameObject* stray = engine::GameObject::Create("Path9");
    // IsCurrentPath gives true for a stroke that isn't in the figure's list but false for null, so
    // its answer can't be used to tell whether a stroke belongs to the figure.
    EXPECT_TRUE(Figure().IsCurrentPath(stray->AddComponent<Path>()));
}

TEST_F(TracingGameTest, LiftingAtSixtyPercentSaysWrongDrainsInThirtyStepsAndShowsTheHandASecondLater) {
    Open(Section::Lower, 12);  // l: one straight stroke
    Path& stroke = Stroke(0);
    Seconds(1);
    Trace(stroke, 0.6f, false);
    EXPECT_NEAR(FillOf(stroke), 0.6f, 0.01f);
    EXPECT_FALSE(Figure().handDemo->IsPlaying());
    // The stroke's number is hidden by hand so that the check after the release proves that
    // abandoning the stroke brings it back.
    stroke.GetTransform()->Find("Numbers")->GetChild(0)->GetGameObject()->SetActive(false);
    Release(Walk(stroke, 0.6f).back());
    EXPECT_EQ(Heard("OnWrong"), 1);
    EXPECT_FALSE(stroke.completed);
    EXPECT_TRUE(stroke.GetTransform()->Find("Numbers")->GetChild(0)->GetGameObject()->ActiveSelf());
    int frames = 1;  // the release frame took the first step
    // The cap of 100 frames ends the loop if the drain stalls. Emptying 0.6 in about 30 frames
    // comes to an average of 0.02 a frame.
    while (FillOf(stroke) > 0 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    // The hand doesn't appear as soon as the stroke is empty; it is checked again one second
    // further on.
    EXPECT_FALSE(Figure().handDemo->IsPlaying());
    Seconds(1);
    EXPECT_TRUE(Figure().handDemo->IsPlaying());
}

TEST_F(TracingGameTest, SlidingOffTheStrokesAbandonsItButTheFingersPencilStaysUntilLifted) {
    Open(Section::Lower, 12);
    Path& stroke = Stroke(0);
    Trace(stroke, 0.5f, false);
    ASSERT_TRUE(Manager().path);
    EXPECT_TRUE(FingerShown());
    // The point lies 300 pixels to the side of the place the finger reached, well clear of the
    // single straight stroke.
    const Vector2 off = Walk(stroke, 0.5f).back() + Vector2{300, 0};
    MoveTo(off);
    EXPECT_FALSE(Manager().path);
    EXPECT_EQ(Heard("OnWrong"), 1);
    // The manager has let go of the stroke, but the finger is still on the screen, so its pencil
    // stays visible until the release below.
    EXPECT_TRUE(FingerShown());
    // Forty frames leave room for the whole drain, which takes about thirty from sixty percent.
    Step(40);
    EXPECT_FLOAT_EQ(FillOf(stroke), 0);
    Release(off);
    EXPECT_FALSE(FingerShown());
    // The release finds no stroke left to abandon.
    EXPECT_EQ(Heard("OnWrong"), 1);
}

TEST_F(TracingGameTest, AStrokePickedUpWhileDrainingCarriesOnFromTheFinger) {
    Open(Section::Lower, 12);
    Path& stroke = Stroke(0);
    Trace(stroke, 0.6f);
    Step(5);
    const float drained = FillOf(stroke);
    EXPECT_LT(drained, 0.6f);
    EXPECT_GT(drained, 0);
    // The finger goes down on the start again while the fill is still above zero. Ninety percent
    // of the length is enough to complete the stroke, so it needn't reach the end.
    Trace(stroke, 0.9f);
    EXPECT_TRUE(stroke.completed);
}

TEST_F(TracingGameTest, AFingerEndingOnTheNextStartCarriesStraightOn) {
    Open(Section::Lower, 22);  // v: down, then up from the same point
    ASSERT_EQ(Figure().Label(), "v");
    Trace(Stroke(0), 1, false);
    ASSERT_TRUE(Stroke(0).completed);
    // The finger is still down where the first stroke ended, which is also where the second
    // begins, so the manager takes up the second stroke without a new press.
    EXPECT_EQ(Manager().path.Get(), &Stroke(1));
    const std::vector<Vector2> up = Walk(Stroke(1));
    for (std::size_t i = 1; i < up.size(); ++i) MoveTo(up[i]);
    EXPECT_TRUE(Figure().completed);
}

TEST_F(TracingGameTest, ARadialStrokeRefusesAFingerThatJumpsBackAcrossItsStart) {
    Open(Section::Lower, 15);  // o: one anticlockwise circle from the top
    Path& stroke = Stroke(0);
    ASSERT_EQ(stroke.fillMethod, FillMethod::Radial);
    const std::vector<Vector2> walk = Walk(stroke);
    Press(walk.front());
    // This covers the first twentieth of the walk: 200 points would give the moves 1 to 9. It
    // leaves a small fill for the jump to wipe out.
    for (std::size_t i = 1; i < walk.size() / 20; ++i) MoveTo(walk[i]);
    EXPECT_GT(FillOf(stroke), 0);
    // Straight to the last stretch before the start, as if the circle were drawn the wrong way.
    MoveTo(walk[walk.size() - 4]);
    // The finger is now close to the end of the circle, where the fill would be nearly full if
    // position alone decided it. The jump empties the stroke instead of completing it.
    EXPECT_FLOAT_EQ(FillOf(stroke), 0);
    EXPECT_FALSE(stroke.completed);
    Release(walk[walk.size() - 4]);
}

TEST_F(TracingGameTest, TheLastStrokeNamesTheFigureThenCheersWithThreeStarsAndOpensTheNext) {
    Open(Section::Lower, 12);
    // The stroke completes on the walk's last move.
    Trace(Stroke(0), TracingRules::kCompleteOffset + 0.01f, false);
    EXPECT_TRUE(Figure().completed);
    EXPECT_EQ(Heard("l"), 1);
    EXPECT_EQ(Heard("OnCorrect"), 0);
    EXPECT_FALSE(Manager()._isRunning);
    // The two waits bracket the pause before the praise: nothing at 1.9 seconds, the cheer by 2.1.
    Seconds(1.9);
    EXPECT_EQ(Heard("Cheer"), 0);
    Seconds(0.2);
    EXPECT_EQ(Heard("Cheer"), 1);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[finish] TracingGame stars=3"); }, 60));
    // Id 13 follows the 12 opened above, and the limit of 900 frames keeps the wait finite if the
    // next figure doesn't come.
    ASSERT_TRUE(StepUntil([&] { return TableShape::selectedShape->ID == 13; }, 900));
    Step(2);
    EXPECT_EQ(Figure().Label(), "m");
    EXPECT_TRUE(Manager()._isRunning);
}

TEST_F(TracingGameTest, AfterTheLastFigureOfASectionThePickerOpens) {
    // The numbers section has ten figures, so id 10 is the last and NextShape has no further
    // figure to open; it goes to the picker rather than round to the first.
    Open(Section::Numbers, 10);
    Manager().NextShape();
    EXPECT_TRUE(StepUntil([&] { return Scene() == "TracingMain"; }, 300));
}

TEST_F(TracingGameTest, PreviousFromTheFirstFigureReturnsToThePicker) {
    Open(Section::Numbers, 1);
    Manager().PreviousShape();
    EXPECT_TRUE(StepUntil([&] { return Scene() == "TracingMain"; }, 300));
}

TEST_F(TracingGameTest, TappingNextTwiceQuicklyMovesOnce) {
    Open(Section::Upper, 1);
    auto* events = engine::GameObject::FindObjectOfType<UIEvents>();
    engine::GameObject* next = engine::GameObject::Find("NextButton");
    ASSERT_TRUE(events && next);
    Tap(*next);
    EXPECT_FALSE(next->ActiveSelf());
    Seconds(0.3);
    // The button is still inactive 0.3 seconds after the tap and can't be found by name, so a
    // quick second tap has nothing to hit.
    EXPECT_EQ(engine::GameObject::Find("NextButton"), nullptr);
    Seconds(0.5);
    EXPECT_EQ(TableShape::selectedShape->ID, 2);
    EXPECT_EQ(Figure().Label(), "B");
    EXPECT_EQ(Heard("Arrow"), 1);
}

TEST_F(TracingGameTest, ResetEmptiesEveryStrokeAndStartsOverAtTheFirst) {
    Open(Section::Upper, 8);  // H
    Trace(Stroke(0));
    // The trace stops just past the completion threshold, which marks the stroke completed while
    // its fill is still on the way to 1.
    Trace(Stroke(1), TracingRules::kCompleteOffset + 0.01f);
    ASSERT_TRUE(Stroke(1).completed);
    // At once, while the second stem's completion fill still runs: the drain wins.
    ASSERT_LT(FillOf(Stroke(1)), 1);
    auto* events = engine::GameObject::FindObjectOfType<UIEvents>();
    // The dialog's answer is passed in directly, without opening the dialog or tapping its button.
    events->ResetConfirmDialogEvent(UIEvents::kYesButton);
    Step(60);
    // The bar, index 2, was not traced; it is checked too, so that the reset is seen to leave the
    // whole figure empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Stroke(i).completed) << i;
        EXPECT_FLOAT_EQ(FillOf(Stroke(i)), 0) << i;
    }
    EXPECT_TRUE(Stroke(0).StartCollider()->Enabled());
    EXPECT_FALSE(Stroke(1).StartCollider()->Enabled());
    EXPECT_EQ(Figure().GetCurrentPathIndex(), 0);
    EXPECT_TRUE(Manager()._isRunning);
}

TEST_F(TracingGameTest, ANoInTheResetDialogKeepsTheStrokes) {
    Open(Section::Upper, 8);
    Trace(Stroke(0));
    engine::GameObject::FindObjectOfType<UIEvents>()->ResetConfirmDialogEvent(UIEvents::kNoButton);
    Step(60);
    EXPECT_TRUE(Stroke(0).completed);
    EXPECT_TRUE(log.Contains("Reset Confirm Dialog : No button clicked"));
}

TEST_F(TracingGameTest, AStrokeTakesTheChosenPencilsColourWhenItStarts) {
    Open(Section::Lower, 12);
    auto* green = engine::GameObject::Find("Pencil3")->GetComponent<Pencil>();
    // The pencil is chosen before the finger goes down, because a stroke takes its colour when it
    // starts.
    Tap(*green->GetGameObject());
    EXPECT_EQ(Manager().currentPencil.Get(), green);
    EXPECT_TRUE(green->isSelected);
    EXPECT_FALSE(engine::GameObject::Find("Pencil1")->GetComponent<Pencil>()->isSelected);
    Trace(Stroke(0), 0.3f, false);
    EXPECT_EQ(Stroke(0).FillImage()->GetColor(), green->value);
    Release(Walk(Stroke(0), 0.3f).back());
}

TEST_F(TracingGameTest, TheSpeakerSaysNothingWithTheSoundSwitchedOff) {
    Open(Section::Upper, 1);
    engine::AudioSource* source = Manager().AudioController->GetAudioSource();
    // A half-second tone gives the figure a clip that is still playing when the source is checked
    // right after the click.
    Figure().clip = engine::AudioClip::Tone("A", 440, 0.5);
    LocalDataManager::Instance()->SaveData().AudioLayerToggle.Set(AudioController::EAudioLayer::Sound, false);
    engine::GameObject::FindObjectOfType<UIEvents>()->SpeechClickEvent();
    EXPECT_FALSE(source->IsPlaying());
    // The same click has to be heard with the switch back on; otherwise the silence above could
    // come from a missing clip or source.
    LocalDataManager::Instance()->SaveData().AudioLayerToggle.Set(AudioController::EAudioLayer::Sound, true);
    engine::GameObject::FindObjectOfType<UIEvents>()->SpeechClickEvent();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(TracingGameTest, WithoutAChosenSectionNoFigureOpens) {
    // Both values are static and may still hold an earlier test's choice, so they are cleared
    // before the scene loads.
    ShapesManager::shapeManagerReference.clear();
    TableShape::selectedShape.reset();
    Load(TracingGameScene::kName);
    Step(3);
    EXPECT_TRUE(log.Contains(GameManager::kNoSection));
    EXPECT_FALSE(Manager().shape);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Shape>(), nullptr);
}

TEST_F(TracingGameTest, ACellBeyondTheSectionIsLoggedAndOpensNothing) {
    Open(Section::Numbers, 1);
    // One past the ten numbers, the smallest id outside the section.
    TableShape::selectedShape = TableShape::Record{11};
    Manager().CreateShape();
    Step(2);
    EXPECT_FALSE(Manager().shape);
    EXPECT_TRUE(log.Contains("CreateShape failed"));
    // The figure that Open had put up is gone as well, so a failed CreateShape leaves no earlier
    // figure on the screen.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Shape>(), nullptr);
}

TEST_F(TracingGameTest, AFigureWithoutStrokesLightsNothingAndShowsNoHand) {
    Open(Section::Lower, 12);
    engine::GameObject* bare = engine::GameObject::Create("q-1");
    auto* shape = bare->AddComponent<Shape>();
    engine::GameObject* handObject = engine::GameObject::Create("Hand");
    shape->handDemo = handObject->AddComponent<TracingHandDemo>();
    Seconds(1);
    // With no strokes there is no current one, and the index is -1 rather than 0, so callers must
    // check it before indexing paths.
    EXPECT_EQ(shape->GetCurrentPathIndex(), -1);
    EXPECT_FALSE(shape->handDemo->IsPlaying());
}

}  // namespace
