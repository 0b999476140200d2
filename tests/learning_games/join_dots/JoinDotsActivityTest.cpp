// Join the dots played through the finger on a catalogue of the test's own: labels and states, taps and
// drags in label order, the close that reveals the picture, the stars and the next puzzle, the browse loop,
// and the bad catalogues that end in one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/join_dots/Dot.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityScene.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/JoinDotsNavigation.h"
#include "learning_games/join_dots/MakingLines.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "learning_games/join_dots/PuzzleObjectData.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

using State = Dot::State;

// Two puzzles are the fewest that let the browser wrap in both directions. Each lists four dots,
// few enough for number labels, so with StartIndex 0 the dots read 1 to 4.
constexpr const char* kCatalogue = R"({"Puzzles": [
  {"ImageUrl": "Joining_Dots/Images/star", "StartIndex": 0, "AudioName": "star",
   "StarPositions": [{"x": 0, "y": 2}, {"x": 2, "y": 0}, {"x": 0, "y": -2}, {"x": -2, "y": 0}]},
  {"ImageUrl": "Joining_Dots/Images/house", "StartIndex": 0, "AudioName": "house",
   "StarPositions": [{"x": 0, "y": 2}, {"x": 2, "y": 0}, {"x": 0, "y": -2}, {"x": -2, "y": 0}]}]})";

// Base for each test that plays the scene. The static helpers reach the puzzle through
// JoinDotsNavigation::Instance() on every call, so after a change of puzzle they follow to the new
// one; a Dot reference kept across the change would not.
class JoinDotsActivityTest : public testsupport::ActivitySceneTest {
protected:
    void SetUp() override {
        // ActivitySelection and MainMenu are named here because tests below wait for them to
        // become the active scene: the first after back, the second after a catalogue that cannot
        // be played.
        UseOwnResources();
        RegisterScene(JoinDotsActivityScene::kName, &JoinDotsActivityScene::Build, {"ActivitySelection", "MainMenu"});
    }

    void WriteCatalogue(const std::string& text) { WriteResource("_BundledAssets/Joining_Dots/JoinDots.json", text); }

    // Opens the scene and waits for its first puzzle's labels.
    void Open(const std::string& catalogue = kCatalogue) {
        // The file has to be in place before the load, as the scene takes its puzzles from it.
        WriteCatalogue(catalogue);
        world.Service<engine::SceneManager>().LoadScene(JoinDotsActivityScene::kName);
        ASSERT_TRUE(StepUntil([] { return Labelled(); }));
        // The loading overlay lifts.
        Seconds(2);
    }

    // The wait condition after every load or change of puzzle. Each link of the chain may still be
    // null or empty while the scene builds, so each is checked before the next is read. A first
    // dot whose key is still "*" has not been given its label yet.
    static bool Labelled() {
        auto* navigation = JoinDotsNavigation::Instance();
        PuzzleObject* puzzle = navigation ? navigation->ShownPuzzle() : nullptr;
        return puzzle && !puzzle->Dots().empty() && puzzle->Dots()[0] && puzzle->Dots()[0]->ObjectKey() != "*";
    }
    // This and the two helpers below dereference without a check, so call them only once
    // Labelled() has been true for the puzzle on show.
    static JoinDotsNavigation& Navigation() { return *JoinDotsNavigation::Instance(); }
    static PuzzleObject& Puzzle() { return *Navigation().ShownPuzzle(); }
    static Dot& DotAt(int k) { return *Puzzle().Dots()[k].Get(); }
    engine::Vector2 At(int k) { return CentreOf(*DotAt(k).GetGameObject()); }
    // Counts the children of the holder, which includes a line still being dragged as well as the
    // joined ones. Without an instance or a holder the count is 0.
    static int Lines() {
        auto* lines = MakingLines::Instance.Get();
        return lines && lines->LinesHolder ? lines->LinesHolder->ChildCount() : 0;
    }
};

// Dot 0 is the current one without being touched, so the first link a player makes is to dot 1,
// the only linkable dot at the start.
TEST_F(JoinDotsActivityTest, APuzzleStartsAtItsFirstDotWithTheSecondNext) {
    Open();
    ASSERT_EQ(Puzzle().Dots().size(), 4u);
    const State expected[] = {State::Current, State::Next, State::Idle, State::Idle};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(DotAt(k).ObjectKey(), std::to_string(k + 1));
        EXPECT_EQ(DotAt(k).CurrentState(), expected[k]) << k;
        EXPECT_EQ(DotAt(k).isLinkable, k == 1) << k;
    }
    // The first dot counts as still to connect, because the outline closes only when the finger
    // comes back to it: four dots take four links, 1, 2, 3 and then 0.
    EXPECT_EQ(Puzzle().DotsToConnect.size(), 4u);
    EXPECT_FALSE(Puzzle().RevealImage->GetGameObject()->ActiveSelf()) << "the picture is hidden";
}

TEST_F(JoinDotsActivityTest, TappingTheDotsInOrderClosesTheOutlineAndRevealsThePicture) {
    Open();
    const int successes = PerformanceManager::total_success;
    // Dot 2 is tapped while dot 1 is next; the tap must change nothing, or the loop below would
    // not find the dots in order.
    Tap(At(2));
    Step(2);
    EXPECT_FALSE(DotAt(2).isLinked) << "only the next dot links";
    // Each tap moves the current state on by one and leaves the dot before it joined. After k = 2,
    // for instance, dot 2 is current, dot 1 is joined and there are two lines.
    for (int k : {1, 2, 3}) {
        Tap(At(k));
        Step(2);
        EXPECT_TRUE(DotAt(k).isLinked) << k;
        EXPECT_EQ(DotAt(k).CurrentState(), State::Current);
        EXPECT_EQ(DotAt(k - 1).CurrentState(), State::Joined);
        EXPECT_EQ(Lines(), k) << "each tap leaves a line to the dot";
    }
    EXPECT_EQ(DotAt(0).CurrentState(), State::Next) << "after the last dot the first is next";
    EXPECT_TRUE(DotAt(0).isLinkable);
    Tap(At(0));
    Step(2);
    EXPECT_TRUE(Puzzle().IsSolved());
    EXPECT_TRUE(Navigation().CurrentPuzzle()->Solved);
    // The success is counted at the close itself, before the stars appear.
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    EXPECT_TRUE(Puzzle().RevealImage->GetGameObject()->ActiveSelf());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(DotAt(k).CurrentState(), State::Joined) << k;
    EXPECT_FALSE(Navigation().Group->BlocksRaycasts()) << "the browser hides until the next puzzle";
    Seconds(1.5);
    EXPECT_NEAR(Puzzle().DrawingCanvasGroup->Alpha(), 0.0f, 0.01f) << "the dots have faded";

    // Remembered while the solved puzzle is still on show, so that the wait below can tell when
    // another has taken its place. With the 1.5 s above, the next second brings the clock to about
    // 2.5 s after the close, past the 2 s at which the stars come.
    const int solvedIndex = Navigation().CurrentPuzzleIndex();
    Seconds(1);
    ASSERT_NE(FinishUI::Instance(), nullptr);
    EXPECT_TRUE(FinishUI::Instance()->GetGameObject()->ActiveSelf()) << "the stars 2 s after the close";
    // The index alone is not enough: it may change before the new dots have labels, and the checks
    // that follow read the new puzzle.
    ASSERT_TRUE(StepUntil([&] { return Navigation().CurrentPuzzleIndex() != solvedIndex && Labelled(); }, 900));
    EXPECT_FALSE(Puzzle().IsSolved()) << "the next puzzle";
    EXPECT_TRUE(Navigation().Group->BlocksRaycasts());
}

TEST_F(JoinDotsActivityTest, ALineFollowsTheDragAndALiftKeepsOnlyTheLinksMade) {
    Open();
    Press(At(0));
    // No release follows: the link has to be made by reaching the dot with the finger still down.
    MoveTo(At(1));
    Step();
    EXPECT_TRUE(DotAt(1).isLinked) << "dragging onto the next dot links it";
    // A point between dots 1 and 2 lies on neither, so the line that follows the finger there is
    // unfinished and joins nothing.
    const engine::Vector2 halfway{(At(1).x + At(2).x) / 2, (At(1).y + At(2).y) / 2};
    MoveTo(halfway);
    Step();
    ASSERT_TRUE(MakingLines::Instance->line) << "a new line starts at the dot reached";
    // One is the joined line from dot 0 to dot 1, the other the line in progress from dot 1.
    EXPECT_EQ(Lines(), 2);
    Release(halfway);
    Step();
    EXPECT_EQ(Lines(), 1) << "the line in progress goes, the joined one stays";
    EXPECT_TRUE(DotAt(1).isLinked);

    // A press on a dot that is not the current one starts nothing.
    Press(At(2));
    MoveTo(At(3));
    Step();
    Release(At(3));
    Step();
    // Dot 2 is the next dot and a tap would have linked it, but a press there that moves off and
    // lifts on dot 3 does not.
    EXPECT_FALSE(DotAt(2).isLinked);
    EXPECT_EQ(Lines(), 1);
    // Going on from the current dot does.
    Drag(At(1), At(2), 6);
    Step();
    EXPECT_TRUE(DotAt(2).isLinked);
}

TEST_F(JoinDotsActivityTest, WithRefreshOnMouseUpALiftMidwayStartsThePuzzleAgain) {
    Open();
    // Set on the running manager once the scene is open. Left alone, the flag lets a lift keep the
    // links made, as the test above relies on.
    JoinDotsActivityManager::Existing()->RefreshOnMouseUp = true;
    Press(At(0));
    MoveTo(At(1));
    Step();
    ASSERT_TRUE(DotAt(1).isLinked);
    Release(At(1));
    Step();
    // Labelled() may still be true of the old puzzle, so the wait also asks for dot 1 to be
    // unlinked. It comes first in the condition because DotAt(1) must not be read while the puzzle
    // has no dots.
    ASSERT_TRUE(StepUntil([] { return Labelled() && !DotAt(1).isLinked; })) << "rebuilt from the start";
    EXPECT_EQ(DotAt(0).CurrentState(), State::Current);
}

TEST_F(JoinDotsActivityTest, DraggingOverADotThatIsNotNextDoesNothing) {
    Open();
    Press(At(0));
    // Dots 0 and 2 are opposite corners of the listed diamond and the finger goes from one to the
    // other in a single move, so dot 1 is not picked up on the way.
    MoveTo(At(2));
    Step();
    EXPECT_FALSE(DotAt(2).isLinked);
    EXPECT_TRUE(MakingLines::Instance->line) << "the line keeps following the finger";
    Release(At(2));
    Step();
}

TEST_F(JoinDotsActivityTest, TheBrowserLoopsAndASolvedPuzzleShowsItsPicture) {
    Open();
    ASSERT_EQ(Navigation().PuzzleCount(), 2);
    // Back from index 0 wraps to the last puzzle, which is index 1 of two.
    Navigation().PrevPuzzle();
    ASSERT_TRUE(StepUntil([] { return Navigation().CurrentPuzzleIndex() == 1 && Labelled(); }));
    // The order starts at 1 because dot 0 is already current, and ends at 0 to close the outline.
    for (int k : {1, 2, 3, 0}) {
        Tap(At(k));
        Step(2);
    }
    ASSERT_TRUE(Puzzle().IsSolved());
    // Called directly and not through a tap, since the browser blocks no raycasts after a close
    // until the next puzzle opens. It also moves on before the stars are due.
    Navigation().NextPuzzle();
    ASSERT_TRUE(StepUntil([] { return Navigation().CurrentPuzzleIndex() == 0 && Labelled(); })) << "last to first";
    EXPECT_FALSE(Puzzle().IsSolved());
    Navigation().PrevPuzzle();
    ASSERT_TRUE(StepUntil([] { return Navigation().CurrentPuzzleIndex() == 1 && Labelled(); })) << "first to last";
    EXPECT_TRUE(Puzzle().IsSolved()) << "solved for the rest of the visit";
    EXPECT_TRUE(Puzzle().RevealImage->GetGameObject()->ActiveSelf());
    // Compared exactly and with no wait: a puzzle solved earlier opens with its dots already
    // hidden, where a fresh close fades them out.
    EXPECT_EQ(Puzzle().DrawingCanvasGroup->Alpha(), 0.0f) << "no dots";
    Tap(At(1));
    Step(2);
    EXPECT_FALSE(DotAt(1).isLinked);
}

TEST_F(JoinDotsActivityTest, BackLeavesForTheActivitySelection) {
    Open();
    Navigation().PressBack();
    ASSERT_TRUE(
        StepUntil([this] { return world.Service<engine::SceneManager>().ActiveSceneName() == "ActivitySelection"; }));
}

// One catalogue that cannot be played, with a piece of the log line that must explain it.
struct BrokenCase {
    const char* name;
    const char* catalogue;  // nullptr: no file
    const char* logged;
};

class JoinDotsBrokenCatalogue : public JoinDotsActivityTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(JoinDotsBrokenCatalogue, EndsInOneLogLineAndTheMainMenu) {
    // Capturing starts before the load, so a line logged while the scene is being built is counted
    // too.
    testsupport::LogCapture log;
    if (GetParam().catalogue) WriteCatalogue(GetParam().catalogue);
    world.Service<engine::SceneManager>().LoadScene(JoinDotsActivityScene::kName);
    ASSERT_TRUE(StepUntil([this] { return world.Service<engine::SceneManager>().ActiveSceneName() == "MainMenu"; }))
        << "no endless wait";
    const auto& lines = log.Lines();
    // Every line that contains "JoinDots" counts, whatever it says, so a second message with that
    // word fails all of these cases even if the expected one is there.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("JoinDots") != std::string::npos; }),
              1)
        << "one line says why";
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

// The label cases follow the rules of LabelFor. Eleven dots from StartIndex 20 take letters and
// would end at index 30, while Z is 25. Three dots from 2147483647 would need a first number one
// above the largest int, and from -3 the first number would be -2. The lambda names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, JoinDotsBrokenCatalogue,
    ::testing::Values(BrokenCase{"Missing", nullptr, "Built-in catalogue missing: JoinDots"},
                      BrokenCase{
                          "LettersPastZ",
                          R"({"Puzzles": [{"ImageUrl": "x/star", "StartIndex": 20, "StarPositions": [)"
                          R"({"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0},{"x":3,"y":0},{"x":4,"y":0},{"x":5,"y":0},)"
                          R"({"x":6,"y":0},{"x":7,"y":0},{"x":8,"y":0},{"x":9,"y":0},{"x":10,"y":0}]}]})",
                          "runs past Z"},
                      BrokenCase{"NumbersPastTheIntRange",
                                 R"({"Puzzles": [{"ImageUrl": "x/star", "StartIndex": 2147483647, "StarPositions": [)"
                                 R"({"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}]}]})",
                                 "has StartIndex 2147483647, outside the numbers its labels show"},
                      BrokenCase{"NumbersBelowOne",
                                 R"({"Puzzles": [{"ImageUrl": "x/star", "StartIndex": -3, "StarPositions": [)"
                                 R"({"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}]}]})",
                                 "has StartIndex -3"},
                      BrokenCase{"OneDot", R"({"Puzzles": [{"ImageUrl": "x/star", "StarPositions": [{"x":0,"y":0}]}]})",
                                 "fewer than two dots"},
                      BrokenCase{"NoPuzzles", R"({"Puzzles": []})", "has no puzzle"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

struct LabelCase {
    int dots;
    int startIndex;
    int k;
    const char* label;  // nullptr: none
};

// With up to ten dots the label is startIndex + k + 1, so {10, 5, 0} gives 6. Above ten it is the
// letter at startIndex + k, so {11, 15, 10} gives index 25, Z, and {11, 16, 10} gives none. The
// rows near 2147483647 check that a sum too large for an int yields no label instead of wrapping
// round.
TEST(JoinDotsLabelsTest, NumbersUpToTenDotsLettersAboveAndNothingPastZ) {
    const LabelCase cases[] = {
        {10, 0, 0, "1"},
        {10, 0, 9, "10"},
        {10, 5, 0, "6"},
        {2, 0, 1, "2"},
        {11, 0, 0, "A"},
        {11, 0, 10, "K"},
        {11, 15, 10, "Z"},
        {11, 16, 10, nullptr},
        {12, -1, 0, nullptr},
        {26, 0, 25, "Z"},
        {3, 2147483646, 0, "2147483647"},
        {3, 2147483646, 1, nullptr},
        {3, 2147483647, 0, nullptr},
        {3, -1, 0, nullptr},
        {11, 2147483647, 1, nullptr},
    };
    for (const auto& c : cases) {
        const auto label = PuzzleObject::LabelFor(c.dots, c.startIndex, c.k);
        if (c.label) {
            // value_or makes a missing label show up as "none" in the failure message instead of
            // being read while empty.
            EXPECT_EQ(label.value_or("none"), c.label) << c.dots << " " << c.startIndex << " " << c.k;
        } else {
            EXPECT_FALSE(label) << c.dots << " " << c.startIndex << " " << c.k;
        }
    }
}

// Playable is static and takes its puzzles and pictures as arguments, so this test needs no scene.
class JoinDotsPlayableTest : public testsupport::WorldTest {};

TEST_F(JoinDotsPlayableTest, DotsTraceThePictureOrKeepTheListedPlacesWhenItIsMissing) {
    engine::ShapeStyle circle;
    circle.kind = engine::ShapeKind::Circle;
    circle.width = circle.height = 300;
    PuzzleObjectData pictures;
    auto sprite = engine::ArtKit::Current().Shape(circle, "Test/Ball");
    // The same texture is wrapped in a new sprite named "ball", because a picture is matched by
    // the last part of ImageUrl.
    pictures.objectSprites.push_back(engine::Sprite::Create(sprite->GetTexture(), sprite->TextureRect(),
                                                            sprite->Pivot(), sprite->PixelsPerUnit(), "ball"));
    GameData::JoinCharacterPuzzle drawn;
    drawn.ImageUrl = "Joining_Dots/Images/ball";
    // Six places on a straight line, at 0 to 500 canvas units from the centre in steps of 100.
    // None is within 12 of the circle's radius of 150, so the distance check below passes only if
    // the dots were traced from the picture.
    drawn.StarPositions = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    GameData::JoinCharacterPuzzle missing = drawn;
    missing.ImageUrl = "Joining_Dots/Images/nobody";
    testsupport::LogCapture log;
    const auto playable = JoinDotsActivityManager::Playable({drawn, missing}, &pictures);
    ASSERT_EQ(playable.size(), 2u);
    ASSERT_EQ(playable[0].StarPositions.size(), 6u);
    for (const auto& dot : playable[0].StarPositions) EXPECT_NEAR(std::hypot(dot.x, dot.y), 150.0f, 12.0f);
    EXPECT_EQ(playable[1].StarPositions[2].x, 200.0f) << "listed world units, 100 canvas units each";
    // Only the puzzle without a picture is logged; it is still kept in the result, with its listed
    // places.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no picture \"nobody\""));
}

}  // namespace

namespace {

// The bundled catalogue on the art kit's pictures: every puzzle plays, with its dots a finger apart.
class JoinDotsBundledTest : public JoinDotsActivityTest {
protected:
    void SetUp() override {
        JoinDotsActivityTest::SetUp();
        // Cleared after the base SetUp, so nothing done there can set it again. The tests below
        // also load the scene themselves, because Open() would write the small test catalogue.
        unsetenv("MERROWIN_RESOURCES");
    }
};

TEST_F(JoinDotsBundledTest, EveryPuzzleKeepsItsDotsAFingerApart) {
    world.Service<engine::SceneManager>().LoadScene(JoinDotsActivityScene::kName);
    ASSERT_TRUE(StepUntil([] { return Labelled(); }));
    const int count = Navigation().PuzzleCount();
    EXPECT_GE(count, 6);
    for (int i = 0; i < count; ++i) {
        Navigation().NextPuzzle();
        // The browser starts at index 0 and moves on before each check, so index 0 comes last:
        // with six puzzles the order is 1, 2, 3, 4, 5, 0. Each is visited once.
        ASSERT_TRUE(StepUntil([&] { return Navigation().CurrentPuzzleIndex() == (i + 1) % count && Labelled(); }));
        const auto& dots = Puzzle().Dots();
        const std::string& url = Navigation().CurrentPuzzle()->Puzzle.ImageUrl;
        // b starts after a, so each pair is measured once and no dot is compared with itself.
        for (std::size_t a = 0; a < dots.size(); ++a) {
            for (std::size_t b = a + 1; b < dots.size(); ++b) {
                const engine::Vector2 p = dots[a]->OrigPosition;
                const engine::Vector2 q = dots[b]->OrigPosition;
                EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), JoinDotsActivityTable::kDotSize)
                    << url << " dots " << a << ", " << b;
            }
        }
    }
}

TEST_F(JoinDotsBundledTest, EveryNumberPuzzleCountsFromOne) {
    world.Service<engine::SceneManager>().LoadScene(JoinDotsActivityScene::kName);
    ASSERT_TRUE(StepUntil([] { return Labelled(); }));
    const int count = Navigation().PuzzleCount();
    int numbered = 0;
    for (int i = 0; i < count; ++i) {
        Navigation().NextPuzzle();
        ASSERT_TRUE(StepUntil([&] { return Navigation().CurrentPuzzleIndex() == (i + 1) % count && Labelled(); }));
        const auto& dots = Puzzle().Dots();
        // Puzzles with more dots than this are labelled with letters and have no first number to
        // check.
        if (static_cast<int>(dots.size()) > JoinDotsActivityTable::kMaxNumberDots) continue;
        ++numbered;
        EXPECT_EQ(dots.front()->ObjectKey(), "1") << Navigation().CurrentPuzzle()->Puzzle.ImageUrl;
    }
    // Without this the test would also pass on a catalogue where every puzzle was skipped.
    EXPECT_GT(numbered, 0);
}

}  // namespace
