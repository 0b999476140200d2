// The jigsaw on the real scene through the finger, on the simulated clock: the lock rule of a held piece,
// a finished picture to the stars and the next one, the back road, and bad catalogues and pictures that
// end in one log line with the scene still playable.
#include "learning_games/jigsaw/PuzzleActivityManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/jigsaw/CanvasDragPuzzle.h"
#include "learning_games/jigsaw/PuzzleActivityScene.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"
#include "ui/scrolling/UIScrollable.h"

namespace {

using engine::Vector2;

constexpr const char* kCatalogue = R"({"PrecutPuzzleImages": [
  {"PuzzleImageUrl": "a", "Audio": "tractor"}, {"PuzzleImageUrl": "b", "Audio": "lion"},
  {"PuzzleImageUrl": "c", "Audio": "fish"}, {"PuzzleImageUrl": "d", "Audio": "rocket"},
  {"PuzzleImageUrl": "e", "Audio": "unicorn"}, {"PuzzleImageUrl": "f", "Audio": "turtle"}]})";

class PuzzleActivityTest : public testsupport::ActivitySceneTest {
protected:
    void SetUp() override {
        UseOwnResources();
        RegisterScene(PuzzleActivityScene::kName, &PuzzleActivityScene::Build);
    }

    void WriteCatalogue(const std::string& text) { WriteResource("_BundledAssets/Puzzle/PrecutPuzzle.json", text); }
    // Loads the scene; `beforeStart` may change the controller before its first frame.
    void Open(const std::function<void(PuzzleActivityManager&)>& beforeStart = {}) {
        world.Service<engine::SceneManager>().LoadScene(PuzzleActivityScene::kName);
        ASSERT_TRUE(StepUntil([] { return Manager() != nullptr; }));
        // The same piece sets, colours and scatter on every run.
        Manager()->Generator().seed(7);
        if (beforeStart) beforeStart(*Manager());
        Seconds(1);
        ASSERT_FALSE(Tiles().empty()) << "the gallery is built";
    }
    // Opens picture `index` on a board and waits until its pieces know their slots.
    void Board(int index, double wait = 0.6) {
        Manager()->DisplayPuzzle(index);
        Seconds(wait);
    }

    static PuzzleActivityManager* Manager() { return engine::GameObject::FindObjectOfType<PuzzleActivityManager>(); }
    static std::vector<engine::GameObject*> Tiles() {
        std::vector<engine::GameObject*> shown;
        for (const auto& tile : Manager()->PuzzlesContainer->GetContents()) {
            if (tile && tile->GetGameObject()->ActiveSelf()) shown.push_back(tile->GetGameObject());
        }
        return shown;
    }
    static engine::GameObject* Piece(std::size_t i) { return Manager()->childObj.at(i).Get(); }
    static engine::GameObject* Slot(std::size_t i) { return Manager()->targetObjects.at(i).Get(); }
    static bool Placed(std::size_t i) { return Piece(i)->GetComponent<CanvasDragPuzzle>()->hasReached; }

    // Picks the piece up, moves it to `to` in steps and holds it there for a frame; the finger stays down.
    void Carry(engine::GameObject* piece, Vector2 to) {
        const Vector2 from = CentreOf(*piece);
        Press(from);
        for (int i = 1; i <= 5; ++i) MoveTo({from.x + (to.x - from.x) * i / 5.0f, from.y + (to.y - from.y) * i / 5.0f});
        Step();
    }
    // Every piece into its slot, topmost first, so no loose piece lies over the one being picked up.
    void PlaceAll() {
        for (std::size_t i = Manager()->childObj.size(); i-- > 0;) {
            Carry(Piece(i), CentreOf(*Slot(i)));
            Release(CentreOf(*Slot(i)));
            Step();
        }
    }
};

struct LockCase {
    const char* name;
    double openFor;  // seconds the board has been open when the piece is picked up
    float offBy;     // world units from the slot where the finger holds it
    bool locks;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class PuzzleLockTest : public PuzzleActivityTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PuzzleLockTest, AHeldPieceLocksInOnlyWithinOneUnitOnceTheBoardHasSettled) {
    const LockCase& c = GetParam();
    WriteCatalogue(kCatalogue);
    Open();
    Board(0, c.openFor);
    const std::size_t last = Manager()->childObj.size() - 1;
    engine::GameObject* piece = Piece(last);
    const engine::Vector3 home = piece->GetTransform()->Position();
    // Straight from home towards the slot, stopping `offBy` short of it: 100 pixels a world unit on the
    // 1280x720 screen.
    const Vector2 slot = CentreOf(*Slot(last));
    const Vector2 from = CentreOf(*piece);
    const float length = std::hypot(from.x - slot.x, from.y - slot.y);
    const Vector2 held{slot.x + (from.x - slot.x) / length * c.offBy * 100,
                       slot.y + (from.y - slot.y) / length * c.offBy * 100};
    Carry(piece, held);
    EXPECT_EQ(Placed(last), c.locks) << "decided while the finger is still down";
    if (c.locks) {
        EXPECT_NEAR(piece->GetTransform()->Position().x, Slot(last)->GetTransform()->Position().x, 1e-3f);
        EXPECT_EQ(Manager()->PiecesLeftToComplete, static_cast<int>(last));
    }
    Release(held);
    Step();
    if (!c.locks) {
        EXPECT_NEAR(piece->GetTransform()->Position().x, home.x, 1e-3f) << "let go short of its slot, it goes home";
        EXPECT_NEAR(piece->GetTransform()->Position().y, home.y, 1e-3f);
        EXPECT_EQ(Manager()->PiecesLeftToComplete, static_cast<int>(last + 1));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Holds, PuzzleLockTest, ::testing::Values(
    LockCase{"OnTheSlotAfterTheFirstHalfSecond", 0.6, 0.0f, true},
    LockCase{"JustWithinOneUnit", 0.6, 0.9f, true},
    LockCase{"JustBeyondOneUnit", 0.6, 1.1f, false},
    // The pieces learn their slots half a second after the board opens.
    LockCase{"OnTheSlotInTheFirstHalfSecond", 0.2, 0.0f, false}));
// clang-format on

TEST_F(PuzzleActivityTest, EveryReleaseAwayFromTheSlotIsOneFailedDropTapsIncluded) {
    WriteCatalogue(kCatalogue);
    Open();
    Board(0);
    int failures = 0;
    CanvasDragPuzzle::OnDropFailed.Add([&failures] { ++failures; });
    engine::GameObject* piece = Piece(Manager()->childObj.size() - 1);
    Tap(CentreOf(*piece));
    Step();
    EXPECT_EQ(failures, 1);
    Drag(*piece, {640, 700}, 4);
    Step();
    EXPECT_EQ(failures, 2);
}

TEST_F(PuzzleActivityTest, TheLastPieceCelebratesThenTheNextPictureOpensAndTheLastWrapsToTheFirst) {
    WriteCatalogue(kCatalogue);
    Open();
    const int last = static_cast<int>(Manager()->puzzleData.puzzleImages.size()) - 1;
    Board(last);
    const int successes = PerformanceManager::total_success;
    const int attempts = PerformanceManager::total_attempts;
    PlaceAll();
    EXPECT_EQ(Manager()->PiecesLeftToComplete, 0);
    EXPECT_TRUE(Manager()->Celebrating());
    Manager()->OnClickBackButton();
    EXPECT_TRUE(Manager()->BoardOpen()) << "back waits while the picture celebrates";
    Seconds(2.5);
    EXPECT_EQ(PerformanceManager::total_success, successes) << "counted when the next picture opens";
    ASSERT_TRUE(StepUntil([] { return PuzzleActivityManager::CurrentIndex == 0; }, 900));
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    EXPECT_EQ(PerformanceManager::total_attempts, attempts + 1);
    EXPECT_FALSE(Manager()->Celebrating());
    EXPECT_GT(Manager()->PiecesLeftToComplete, 0) << "a fresh board";
}

TEST_F(PuzzleActivityTest, BackGoesFromTheBoardToTheGalleryAndFromTheGalleryToTheSelection) {
    WriteCatalogue(kCatalogue);
    Open();
    Tap(*Tiles().at(1));
    Seconds(0.6);
    ASSERT_TRUE(Manager()->BoardOpen());
    EXPECT_EQ(PuzzleActivityManager::CurrentIndex, 1);
    Manager()->OnClickBackButton();
    EXPECT_FALSE(Manager()->BoardOpen());
    Manager()->OnClickBackButton();
    ASSERT_TRUE(StepUntil([] { return Manager() == nullptr; }, 300)) << "the scene is left";
}

TEST_F(PuzzleActivityTest, BackIsRefusedOnlyForABoundedCelebrationWhenTheStarsNeverHandOver) {
    WriteCatalogue(kCatalogue);
    Open([](PuzzleActivityManager& manager) {
        // As an interstitial that never closes: the continuation never comes.
        manager.finishRound = [](std::function<void()>) {};
    });
    Board(0);
    PlaceAll();
    Seconds(5);
    Manager()->OnClickBackButton();
    EXPECT_TRUE(Manager()->BoardOpen()) << "still celebrating";
    Seconds(PuzzleActivityTable::kLongestCelebration);
    Manager()->OnClickBackButton();
    EXPECT_FALSE(Manager()->BoardOpen()) << "back works again";
    EXPECT_FALSE(Manager()->Celebrating());
    Seconds(0.5);  // the gallery's fade-in
    Tap(*Tiles().at(2));
    Seconds(0.6);
    EXPECT_TRUE(Manager()->BoardOpen()) << "the gallery still opens pictures";
}

struct CatalogueCase {
    const char* name;
    const char* catalogue;  // nullptr: no file
    int picture;
    const char* logLine;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class PuzzleCatalogueTest : public PuzzleActivityTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(PuzzleCatalogueTest, APictureWithoutItsRecordStillPlaysToTheNextOneWithOneLogLine) {
    const CatalogueCase& c = GetParam();
    if (c.catalogue) WriteCatalogue(c.catalogue);
    testsupport::LogCapture log;
    Open();
    EXPECT_EQ(Tiles().size(), Manager()->puzzleData.puzzleImages.size()) << "a full gallery, not a blank one";
    Board(c.picture);
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return PuzzleActivityManager::CurrentIndex == c.picture + 1; }, 900));
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.find(c.logLine) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogues, PuzzleCatalogueTest, ::testing::Values(
    CatalogueCase{"NoCatalogue", nullptr, 0, "no built-in catalogue"},
    CatalogueCase{"TooShort", R"({"PrecutPuzzleImages": [{"PuzzleImageUrl": "a", "Audio": "tractor"}]})", 2,
                  "no record for picture 2"}));
// clang-format on

TEST_F(PuzzleActivityTest, AMissingPictureIsLeftOutOfTheGalleryAndPassedOver) {
    WriteCatalogue(kCatalogue);
    testsupport::LogCapture log;
    Open([](PuzzleActivityManager& manager) { manager.puzzleData.puzzleImages[1] = nullptr; });
    EXPECT_EQ(Tiles().size(), Manager()->puzzleData.puzzleImages.size() - 1);
    EXPECT_TRUE(log.Contains("picture 1 is missing"));
    Board(1);
    EXPECT_TRUE(Manager()->BoardOpen());
    EXPECT_EQ(PuzzleActivityManager::CurrentIndex, 2);
}

}  // namespace
