// Scratch-to-reveal played through the finger: the card itself, the thresholds (0.84 and 0.86 with a lift,
// 0.95 at once), one completion per picture with its saved entry, the search that skips scratched pictures,
// the arrows that stay inside the list, the reset control, the Sound switch and the sparkles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/scratch/EraseProgress.h"
#include "learning_games/scratch/ScratchCard.h"
#include "learning_games/scratch/ScratchingActData.h"
#include "learning_games/scratch/ScratchingActivityManager.h"
#include "learning_games/scratch/ScratchingActivityScene.h"
#include "learning_games/scratch/ScratchingActivityTable.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

// Plays the scratch scene in a test world whose catalogue is this three-page book. The fixture's
// Open then replaces the manager's pictures with plain shapes, so a test chooses how many there
// are. Save data and settings are changed before Open, because the picture on show is settled by
// the time it returns. Most tests report a progress number straight into EraseProgress while the
// finger is down, and a few erase with real strokes. Results are read from the card, the manager,
// the success counter and the reloaded save.
constexpr const char* kBook = R"({"ScratchingBookPages": [
  {"ScratchingBookUrl": "Scratching/Pages/rainbow_fish", "Audio": "well_done"},
  {"ScratchingBookUrl": "Scratching/Pages/rocket", "Audio": "great_job"},
  {"ScratchingBookUrl": "Scratching/Pages/butterfly", "Audio": "amazing"}]})";

class ScratchingActivityTest : public testsupport::ActivitySceneTest {
protected:
    // Only prepares the scene and its book. Loading is left to Open or to the test, so the save
    // record, the Sound setting or the book file can still be changed first.
    void SetUp() override {
        RegisterScene(ScratchingActivityScene::kName, &ScratchingActivityScene::Build);
        WriteResource("_BundledAssets/Scratching/ScratchingBook.json", kBook);
    }

    // Gives the live data by reference, so a change made through it acts in memory at once. Tests
    // that care about what was stored look at the result of Load instead.
    static LocalSaveData& Record() { return LocalDataManager::Instance()->SaveData(); }
    // Leaves the same entry as a completed picture: for picture 1 the key "1_scratched" with the
    // value 1.
    static void MarkScratched(int index) {
        Record().scatchedImages.Set(ScratchingActivityManager::ScratchedKey(index), index);
    }

    // Opens the scene with `pictures` pictures of its own (plain shapes) and waits until the card takes input.
    void Open(int pictures = 3) {
        world.Service<engine::SceneManager>().LoadScene(ScratchingActivityScene::kName);
        ASSERT_TRUE(StepUntil([] { return Manager() != nullptr; }));
        // The list is changed on a copy, so the data object the manager started with stays as it
        // was.
        auto data = std::make_shared<ScratchingActData>(*Manager()->data);
        data->_scratchingImages.clear();
        for (int i = 0; i < pictures; ++i) {
            engine::ShapeStyle shape;
            // Each picture differs in size as well as in name: picture 0 is 200 wide and high,
            // picture 2 is 202.
            shape.width = shape.height = 200 + i;
            data->_scratchingImages.push_back(
                {i, engine::ArtKit::Current().Shape(shape, "Test/Picture" + std::to_string(i))});
        }
        // No frame passes between finding the manager and this swap, so whatever the scene does in
        // the seconds below already works on the new list.
        Manager()->data = data;
        // The loading overlay lifts and the card takes input from the frame after the load.
        Seconds(2);
    }
    // Searched for on each call and not kept, since there is none until the load has got far
    // enough. Card, Progress and Completed dereference the result, so they may be used only once
    // Open has succeeded.
    static ScratchingActivityManager* Manager() {
        return engine::GameObject::FindObjectOfType<ScratchingActivityManager>();
    }
    static ScratchCard& Card() { return *Manager()->scratchCard; }
    static EraseProgress& Progress() { return *Manager()->eraseProgress; }
    engine::Vector2 CardCentre() { return CentreOf(*Card().GetGameObject()); }
    // The finger down on the card with this much erased, as the card reports it.
    void HoldAt(float progress) {
        // The press comes first so that the number arrives during a touch. The finger is still
        // down on return, and the caller has to release it. The reported value stands by itself,
        // whatever the card has really erased.
        Press(CardCentre());
        Step();
        Progress().Report(progress);
    }
    // Reads the completion from the lock on the back key. The lock opens again with the next
    // picture, so this holds only during the celebration and not for good.
    bool Completed() const { return !Manager()->canGoBack; }
};

TEST_F(ScratchingActivityTest, TheFingerErasesTheCoverAndTheCardReportsIt) {
    Open();
    std::vector<float> reports;
    Progress().OnProgress.Add([&reports](float p) { reports.push_back(p); });
    const engine::Vector2 centre = CardCentre();
    // One stroke of 400 across the middle in ten moves, which clears a strip and leaves the rest
    // of the cover.
    Drag({centre.x - 200, centre.y}, {centre.x + 200, centre.y}, 10);
    const float erased = Card().ErasedFraction();
    // The bounds are wide on purpose: they tell a strip from nothing and from half the card
    // without fixing the exact area of the stroke.
    EXPECT_GT(erased, 0.05f);
    EXPECT_LT(erased, 0.5f);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), erased);
    EXPECT_TRUE(Card().CoverVisible());

    Card().SetInputEnabled(false);
    // This stroke runs 100 away from the first one, so that an unchanged fraction means ignored
    // input and not a finger passing over a strip that was already bare.
    Drag({centre.x - 200, centre.y + 100}, {centre.x + 200, centre.y + 100}, 10);
    EXPECT_FLOAT_EQ(Card().ErasedFraction(), erased) << "input off erases nothing";
    // A rest of 0 seconds asks for no waiting at all, so only the switched-off input can make this
    // false.
    EXPECT_FALSE(Card().IsInputIdle(0)) << "never idle while input is off";

    Card().SetInputEnabled(true);
    Card().ResetCard();
    EXPECT_EQ(Card().ErasedFraction(), 0.0f);
}

TEST_F(ScratchingActivityTest, TheIdleTestCountsFromTheLastRelease) {
    Open();
    // The finger stays down for 0.5 s, longer than the 0.2 s asked for below, so counting from the
    // press would wrongly give idle here.
    Hold(CardCentre(), 0.5);
    EXPECT_FALSE(Card().IsInputIdle(0.2));
    Seconds(0.1);
    EXPECT_FALSE(Card().IsInputIdle(0.2));
    // 0.1 s and 0.15 s make 0.25 s since the release, just past the 0.2 s limit.
    Seconds(0.15);
    EXPECT_TRUE(Card().IsInputIdle(0.2));
}

// One reported progress and what must follow. The sign of completesAfter picks the branch of the
// test: negative never completes, zero completes with the finger still down, positive completes
// after a rest of that length.
struct ThresholdCase {
    const char* name;
    float progress;
    bool lift;
    double completesAfter;  // seconds after the report (or the lift); negative: never
};

class ScratchThresholds : public ScratchingActivityTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ScratchThresholds, CompleteOnlyAsFarAsScratchedAndAtRest) {
    Open();
    const ThresholdCase& c = GetParam();
    HoldAt(c.progress);
    if (c.lift) Release(CardCentre());
    if (c.completesAfter < 0) {
        // 1.5 s is far longer than the 0.2 s rest of the completing case, so a late completion
        // would still be caught.
        Seconds(1.5);
        EXPECT_FALSE(Completed()) << "nothing until more is scratched";
        EXPECT_FALSE(Manager()->hasReachedThreshold);
    } else if (c.completesAfter > 0) {
        // Checks on both sides of the moment: for 0.2 the first look is 0.1 s after the lift and
        // the second 0.3 s after it, which leaves room for whole frames.
        Seconds(c.completesAfter - 0.1);
        EXPECT_FALSE(Completed()) << "not before the rest";
        Seconds(0.2);
        EXPECT_TRUE(Completed());
    } else {
        // A single frame with no release before it, so neither a lift nor a rest can have caused
        // the completion.
        Step();
        EXPECT_TRUE(Completed()) << "at once, finger down";
        Release(CardCentre());
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, ScratchThresholds,
                         ::testing::Values(ThresholdCase{"LiftAt084", 0.84f, true, -1},
                                           ThresholdCase{"LiftAt086", 0.86f, true, 0.2},
                                           ThresholdCase{"HeldAt095", 0.95f, false, 0}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names and no two alike, hence LiftAt084 without a decimal point.
                             return std::string(info.param.name);
                         });

TEST_F(ScratchingActivityTest, HeldPastTheThresholdCompletesOnceTheFingerRests) {
    Open();
    HoldAt(0.86f);
    // Each round lasts 0.3 s with the finger on one spot, longer than the 0.2 s rest, so it is the
    // touch and not movement that holds the completion back.
    for (int i = 0; i < 3; ++i) {
        MoveTo(CardCentre());
        Seconds(0.3);
        EXPECT_FALSE(Completed()) << "no rest while the finger stays down";
    }
    Release(CardCentre());
    Seconds(0.3);
    EXPECT_TRUE(Completed());
}

TEST_F(ScratchingActivityTest, APictureCompletesOnceAndIsRemembered) {
    Open();
    // The counter is static and may already stand above zero, so only the difference is compared.
    const int successes = PerformanceManager::total_success;
    // Kept now because the manager moves on to another picture later in this test.
    const int picture = Manager()->currentImageIndex;
    HoldAt(0.95f);
    Release(CardCentre());
    Seconds(1);
    // Two further attempts at completing the same picture, one through the progress report and one
    // by calling the handler directly. Neither may count a second success or add a second entry.
    Progress().Report(0.99f);
    Manager()->OnComplete(1.0f);
    EXPECT_EQ(PerformanceManager::total_success, successes + 1) << "one success";
    EXPECT_FALSE(Card().CoverVisible());
    EXPECT_EQ(Record().scatchedImages.Size(), 1u);
    ASSERT_NE(Record().scatchedImages.Find(ScratchingActivityManager::ScratchedKey(picture)), nullptr);
    EXPECT_EQ(*Record().scatchedImages.Find(ScratchingActivityManager::ScratchedKey(picture)), picture);
    // Loaded again rather than read from Record, which would show the entry even if nothing had
    // been stored.
    const auto saved = LocalDataManager::Instance()->Load();
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->scatchedImages.Find(ScratchingActivityManager::ScratchedKey(picture)), nullptr) << "saved";

    // Back is refused while the picture is celebrated.
    HardwareInputManager::OnBack.Invoke();
    Step(3);
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), ScratchingActivityScene::kName);
    // With the 1 s waited above this makes a little over 2.5 s since the completion, past the 2 s
    // at which the stars appear.
    Seconds(1.5);
    ASSERT_NE(FinishUI::Instance(), nullptr);
    EXPECT_TRUE(FinishUI::Instance()->GetGameObject()->ActiveSelf()) << "the stars 2 s after the completion";
    ASSERT_TRUE(StepUntil([&] { return Manager()->canGoBack; }, 600)) << "the next picture after the interstitial";
    EXPECT_NE(Manager()->currentImageIndex, picture);
    EXPECT_FALSE(Manager()->IsScratched(Manager()->currentImageIndex));
    EXPECT_TRUE(Card().CoverVisible());
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    // The same key that was refused during the celebration now leaves the scene, which shows that
    // the lock was released.
    HardwareInputManager::OnBack.Invoke();
    ASSERT_TRUE(
        StepUntil([this] { return world.Service<engine::SceneManager>().ActiveSceneName() == "ActivitySelection"; }));
}

TEST_F(ScratchingActivityTest, TheSearchFindsTheLastPictureLeft) {
    MarkScratched(0);
    MarkScratched(1);
    Record().scatchedImages.Set("7_scratched", 7);  // a stale entry changes nothing
    // With 0 and 1 taken out of three pictures only index 2 is left, so the result does not depend
    // on the order of the search.
    Open();
    EXPECT_EQ(Manager()->currentImageIndex, 2);
    EXPECT_TRUE(Card().CoverVisible());
}

TEST_F(ScratchingActivityTest, EnteringWithPictureZeroScratchedShowsAnotherCovered) {
    MarkScratched(0);
    Open();
    // Pictures 1 and 2 are both still covered and either is a valid choice, so only 0 is ruled
    // out.
    EXPECT_NE(Manager()->currentImageIndex, 0);
    EXPECT_TRUE(Card().CoverVisible());
}

struct AllScratchedCase {
    const char* name;
    int pictures;
};

class ScratchAllScratched : public ScratchingActivityTest, public ::testing::WithParamInterface<AllScratchedCase> {};

TEST_P(ScratchAllScratched, ThePictureShownStaysInsideTheList) {
    // No covered picture remains to be found, so the search has to end by itself and still give an
    // index inside the list; with one picture that can only be 0.
    for (int i = 0; i < GetParam().pictures; ++i) MarkScratched(i);
    Open(GetParam().pictures);
    EXPECT_GE(Manager()->currentImageIndex, 0);
    EXPECT_LT(Manager()->currentImageIndex, GetParam().pictures);
    ASSERT_TRUE(Manager()->currentBookPage);
    EXPECT_FALSE(Card().CoverVisible()) << "shown uncovered";
    // The progress starts out as completed here, so scratching an uncovered picture cannot bring
    // another success.
    EXPECT_TRUE(Progress().IsCompleted()) << "and it cannot complete again";
}

INSTANTIATE_TEST_SUITE_P(Lists, ScratchAllScratched,
                         ::testing::Values(AllScratchedCase{"OnePicture", 1}, AllScratchedCase{"ThreePictures", 3}),
                         [](const ::testing::TestParamInfo<AllScratchedCase>& info) {
                             return std::string(info.param.name);
                         });

// ArrowTarget is computed from its three arguments alone, so this needs neither a world nor a
// scene.
TEST(ScratchArrowTargetTest, TheNextArrowNeverGoesBackAndNoArrowLeavesTheList) {
    using M = ScratchingActivityManager;
    constexpr int kPrev = ScratchingActivityTable::kPreviousArrow;
    constexpr int kNext = ScratchingActivityTable::kNextArrow;
    struct Case {
        int argument, current, count, target;
    };
    // Each row reads argument, current, count, target. Next from 2 of 3 wraps to 0, and previous
    // from 0 of 3 gives 1 instead of -1. With a single picture 1 would lie outside the list, so
    // previous gives 0. A plain index also works: 2 from 1 of 3 gives 2.
    const Case cases[] = {
        {kNext, 0, 2, 1}, {kNext, 1, 3, 2}, {2, 1, 3, 2},     {kNext, 2, 3, 0}, {kPrev, 2, 3, 1},
        {kPrev, 0, 3, 1}, {kNext, 0, 1, 0}, {kPrev, 0, 1, 0}, {0, 0, 1, 0},     {kNext, 4, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::ArrowTarget(c.argument, c.current, c.count), c.target)
            << c.argument << " from " << c.current << " of " << c.count;
    }
    // Kept out of the table because 0 is no valid index in an empty list; a caller still has to
    // check the count before using it.
    EXPECT_EQ(M::ArrowTarget(kNext, 0, 0), 0) << "an empty list";
}

TEST_F(ScratchingActivityTest, TheArrowsStepAndKeepTheirEnds) {
    Open();
    ASSERT_EQ(Manager()->currentImageIndex, 0);
    // The arrow that would lead past an end is switched off, so a tap at the first or last picture
    // does not reach the wrapping cases of ArrowTarget.
    EXPECT_FALSE(Manager()->ArrowPrev->Interactable());
    EXPECT_TRUE(Manager()->ArrowNext->Interactable());
    Tap(*Manager()->ArrowNext->GetGameObject());
    Step(3);
    EXPECT_EQ(Manager()->currentImageIndex, 1);
    Tap(*Manager()->ArrowNext->GetGameObject());
    Step(3);
    EXPECT_EQ(Manager()->currentImageIndex, 2);
    EXPECT_FALSE(Manager()->ArrowNext->Interactable());
    EXPECT_TRUE(Manager()->ArrowPrev->Interactable());
    Tap(*Manager()->ArrowPrev->GetGameObject());
    Step(3);
    EXPECT_EQ(Manager()->currentImageIndex, 1);
}

TEST_F(ScratchingActivityTest, TheResetControlCoversAScratchedPictureAgain) {
    MarkScratched(0);
    MarkScratched(1);
    Open();
    Tap(*Manager()->ArrowPrev->GetGameObject());  // from picture 2 to 1, already scratched
    Step(3);
    ASSERT_EQ(Manager()->currentImageIndex, 1);
    EXPECT_FALSE(Card().CoverVisible());
    const int successes = PerformanceManager::total_success;
    // Reset has to undo three things, checked in turn below: the bare card, the entry in the
    // record and its stored copy, and the completed state that would block a new success.
    Tap(*Manager()->ResetButton->GetGameObject());
    Step(2);
    EXPECT_TRUE(Card().CoverVisible());
    EXPECT_FALSE(Manager()->IsScratched(1));
    const auto saved = LocalDataManager::Instance()->Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->scatchedImages.Find("1_scratched"), nullptr) << "saved without it";
    HoldAt(0.95f);
    Step();
    EXPECT_EQ(PerformanceManager::total_success, successes + 1) << "it completes again";
    EXPECT_TRUE(Manager()->IsScratched(1));
    Release(CardCentre());
}

class ScratchSound : public ScratchingActivityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScratchSound, TheScratchingSoundFollowsTheSoundSwitch) {
    // Set before Open so that the scene starts with the switch in this position. The parameter is
    // also the expected answer further down.
    Record().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, GetParam());
    Open();
    EXPECT_FALSE(Card().IsSoundPlaying()) << "quiet before a finger";
    const engine::Vector2 centre = CardCentre();
    Press({centre.x - 200, centre.y});
    // Zigzags in 31 moves of 12 across and 20 up or down. The last one, i = 30, ends at centre.x +
    // 160 and centre.y, which is where the finger is lifted.
    for (int i = 0; i <= 30; ++i) MoveTo({centre.x - 200 + i * 12.0f, centre.y + (i % 2) * 20.0f});
    Seconds(0.4);  // the status is applied again every 0.3 s
    EXPECT_EQ(Card().IsSoundPlaying(), GetParam());
    Release({centre.x + 160, centre.y});
    Step();
    EXPECT_FALSE(Card().IsSoundPlaying()) << "the lift pauses it";
}

INSTANTIATE_TEST_SUITE_P(Switch, ScratchSound, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

TEST_F(ScratchingActivityTest, TheSparklesFollowTheFingerOnlyOnACoveredPicture) {
    // Picture 0 stays covered and picture 1 is already bare, so the same finger movement can be
    // compared on both within one scene.
    MarkScratched(1);
    Open();
    const engine::Vector2 centre = CardCentre();
    Press(centre);
    MoveTo({centre.x + 40, centre.y});
    Step();
    EXPECT_TRUE(Manager()->particleSystem->ActiveSelf());
    Release({centre.x + 40, centre.y});
    Step();
    EXPECT_FALSE(Manager()->particleSystem->ActiveSelf());
    Tap(*Manager()->ArrowNext->GetGameObject());
    Step(3);
    ASSERT_EQ(Manager()->currentImageIndex, 1);
    Press(centre);
    MoveTo({centre.x + 40, centre.y});
    Step();
    EXPECT_FALSE(Manager()->particleSystem->ActiveSelf()) << "a scratched picture shows none";
    Release({centre.x + 40, centre.y});
}

}  // namespace

namespace {

// One damaged catalogue and a piece of the log line it must produce.
struct BrokenBook {
    const char* name;
    const char* book;  // nullptr: no file
    const char* logged;
};

class ScratchBrokenBook : public ScratchingActivityTest, public ::testing::WithParamInterface<BrokenBook> {};

TEST_P(ScratchBrokenBook, EndsInOneLogLineAndTheSelection) {
    const auto file = resources.Path() / "_BundledAssets/Scratching/ScratchingBook.json";
    // SetUp has already written a good book, so it has to go first; a case without a book then
    // leaves no file at all.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // scene is loaded.
    if (GetParam().book) std::ofstream(file) << GetParam().book;
    testsupport::LogCapture log;
    // Loads directly instead of through Open, which would put working pictures in place of the
    // broken catalogue.
    world.Service<engine::SceneManager>().LoadScene(ScratchingActivityScene::kName);
    ASSERT_TRUE(StepUntil([this] {
        return world.Service<engine::SceneManager>().ActiveSceneName() == "ActivitySelection";
    })) << "no scene left waiting";
    const auto& lines = log.Lines();
    // Analytics lines are left out of the count since they may name the scene as well. Exactly one
    // other line may mention it, so a failure reported twice fails the test too.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Scratching") != std::string::npos &&
                                       line.find("[analytics]") == std::string::npos;
                            }),
              1)
        << "one line says why";
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

// In the last case the second page is fine, yet the missing picture of page 0 alone is enough to
// end the scene.
INSTANTIATE_TEST_SUITE_P(
    Books, ScratchBrokenBook,
    ::testing::Values(BrokenBook{"Missing", nullptr, "Built-in catalogue missing: ScratchingBook"},
                      BrokenBook{"NoPages", R"({"ScratchingBookPages": []})", "no picture to scratch"},
                      BrokenBook{"NoPictureForAPage",
                                 R"({"ScratchingBookPages": [{"ScratchingBookUrl": "Scratching/Pages/nobody"},)"
                                 R"({"ScratchingBookUrl": "Scratching/Pages/rocket"}]})",
                                 "no picture 0"}),
    [](const ::testing::TestParamInfo<BrokenBook>& info) { return std::string(info.param.name); });

}  // namespace
