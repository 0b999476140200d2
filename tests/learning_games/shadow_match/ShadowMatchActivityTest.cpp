// Shadow match: the deal windows over the catalogue, and rounds played through the finger on the real
// scene: a wrong drop goes home, the right one flies off to the stars and the next deal.
#include "learning_games/shadow_match/MatchItemController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/shadow_match/PuzzleDragScript.h"
#include "learning_games/shadow_match/ShadowMatchScene.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

// A catalogue of `count` items whose sprites are named "0", "1", ...
MatchingData Numbered(int count) {
    MatchingData data;
    for (int i = 0; i < count; ++i) {
        // The index becomes the sprite's name, so the deal test can turn a drawn item back into
        // its place in the catalogue with std::stoi.
        auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4), {0.5f, 0.5f}, 100.0f, std::to_string(i));
        data.matchItems.push_back({sprite, sprite, std::to_string(i)});
    }
    return data;
}

// One catalogue size with the windows expected from it, in the order the rounds are played.
struct DealCase {
    const char* name;
    int count;
    // The first and one-past-last catalogue index each round draws from, round after round.
    std::vector<std::pair<int, int>> windows;
};

// googletest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const DealCase& c, std::ostream* os) { *os << c.name; }

class DealWindowTest : public testsupport::WorldTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealWindowTest, EachRoundDrawsFourDistinctItemsFromItsWindow) {
    const DealCase& c = GetParam();
    // Never enabled: only the deal is under test.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Must come before AddComponent: on an active object the controller could be enabled as soon
    // as it is added.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<MatchItemController>();
    controller->shadowData = Numbered(c.count);
    // The draw is random, so one seed could pass by luck. Twenty fixed seeds cover more draws and
    // still repeat exactly from run to run.
    for (int seed = 0; seed < 20; ++seed) {
        controller->Generator().seed(static_cast<unsigned>(seed));
        // The controller is reused for all seeds, so its position in the catalogue has to go back
        // to the start to match the first window.
        controller->currPuzzle = 0;
        // The rounds depend on each other, as each deal moves the start of the next window by
        // four. With eight items the starts are 0 and 4; then nothing is left and the next deal
        // starts at 0 again.
        for (std::size_t round = 0; round < c.windows.size(); ++round) {
            const auto [first, end] = c.windows[round];
            const std::vector<ShadowItem> items = controller->GetRandomShadowItems();
            ASSERT_EQ(items.size(), 4u) << "round " << round;
            std::set<int> seen;
            for (const auto& item : items) {
                const int index = std::stoi(item.sprite->Name());
                EXPECT_GE(index, first) << "round " << round;
                EXPECT_LT(index, end) << "round " << round;
                seen.insert(index);
            }
            // A set drops duplicates, so four entries mean four different items.
            EXPECT_EQ(seen.size(), 4u) << "round " << round << ": no item twice";
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogues, DealWindowTest, ::testing::Values(
    // All twelve, then items 4 to 11, then exactly 8 to 11, then all twelve again.
    DealCase{"Twelve", 12, {{0, 12}, {4, 12}, {8, 12}, {0, 12}, {4, 12}}},
    // One left from item 4 on: the next round starts over from the whole catalogue.
    DealCase{"Five", 5, {{0, 5}, {0, 5}, {0, 5}}},
    DealCase{"Eight", 8, {{0, 8}, {4, 8}, {0, 8}, {4, 8}}},
    DealCase{"ExactlyFour", 4, {{0, 4}, {0, 4}}}));
// clang-format on

class ShadowMatchSceneTest : public testsupport::ActivitySceneTest {
protected:
    void SetUp() override {
        RegisterScene(ShadowMatchScene::kName, &ShadowMatchScene::Build);
        Load(ShadowMatchScene::kName);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // rely on a dealt round.
        ASSERT_TRUE(StepUntil([this] { return Dealt(); }));
        // The pictures have faded in and know their homes.
        Seconds(1.2);
    }

    MatchItemController* Controller() const { return engine::GameObject::FindObjectOfType<MatchItemController>(); }
    // The question mark is shown while a round is open and hidden once it is solved, so it serves
    // as the sign of a deal. The null checks let this be polled while the scene is still loading.
    bool Dealt() const {
        MatchItemController* c = Controller();
        return c && c->questionMark && c->questionMark->ActiveSelf();
    }
    // Compares each picture's name with the target's sprite. With true it finds the match, with
    // false the first picture that is not the match.
    engine::GameObject* Picture(bool matching) const {
        MatchItemController* c = Controller();
        for (const auto& image : c->matchImages) {
            if ((image->GetGameObject()->Name() == c->Target().sprite->Name()) == matching)
                return image->GetGameObject();
        }
        return nullptr;
    }
    engine::Vector2 Silhouette() { return CentreOf(*Controller()->matchDropSpots->GetGameObject()); }
};

TEST_F(ShadowMatchSceneTest, ADropThatIsNotTheMatchSendsThePictureHomeAtItsOwnSize) {
    const int successes = PerformanceManager::total_success;
    engine::GameObject* wrong = Picture(false);
    ASSERT_NE(wrong, nullptr);
    // Taken after the wait in SetUp, when the picture has settled in its row.
    const engine::Vector3 home = wrong->GetTransform()->Position();
    // Onto the silhouette, and onto empty ground.
    for (const engine::Vector2 to : {Silhouette(), engine::Vector2{640, 420}}) {
        Press(CentreOf(*wrong));
        // The centre is read again for each move, so every step covers a share of what is left
        // while the picture follows the finger: 5/6 of the way remains after the first, 5/9 after
        // the second, and i = 6 lands on the target.
        for (int i = 1; i <= 6; ++i)
            MoveTo({CentreOf(*wrong).x + (to.x - CentreOf(*wrong).x) * i / 6.0f,
                    CentreOf(*wrong).y + (to.y - CentreOf(*wrong).y) * i / 6.0f});
        EXPECT_FLOAT_EQ(wrong->GetTransform()->LocalScale().x, ShadowMatchTable::kDragScale) << "held large";
        // This image is enabled only for the length of the drag; the check after the release
        // expects it off again.
        EXPECT_TRUE(Controller()->blockRaycastImage->Enabled());
        Release(to);
        Seconds(0.3);
        const engine::Vector3 at = wrong->GetTransform()->Position();
        EXPECT_NEAR(at.x, home.x, 1e-3f);
        EXPECT_NEAR(at.y, home.y, 1e-3f);
        EXPECT_FLOAT_EQ(wrong->GetTransform()->LocalScale().x, 1.0f);
        EXPECT_FALSE(Controller()->blockRaycastImage->Enabled());
        // Without this the second pass of the loop could not pick up the same picture.
        EXPECT_TRUE(wrong->GetComponent<engine::CanvasGroup>()->BlocksRaycasts()) << "it can be picked up again";
    }
    EXPECT_EQ(PerformanceManager::total_success, successes);
    EXPECT_TRUE(Dealt()) << "the round goes on";
}

TEST_F(ShadowMatchSceneTest, TheMatchFliesOffWithTheSilhouetteAndTheNextRoundIsDealtAfterTheStars) {
    const int successes = PerformanceManager::total_success;
    // Noted before the drop but compared only after the next deal, when the attempt must have been
    // counted exactly once.
    const int attempts = PerformanceManager::total_attempts;
    engine::GameObject* right = Picture(true);
    ASSERT_NE(right, nullptr);
    Drag(*right, Silhouette(), 8);
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    // As a child of the silhouette the picture moves along with it when it leaves.
    EXPECT_EQ(right->GetTransform()->Parent(), Controller()->matchDropSpots->GetTransform()) << "taken in";
    EXPECT_FALSE(Dealt()) << "the question mark goes";
    // All pictures are blocked, not only the matching one, so no second drop can be made during
    // the celebration.
    for (const auto& image : Controller()->matchImages)
        EXPECT_FALSE(image->GetGameObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());

    ASSERT_TRUE(StepUntil([this] { return Dealt(); }, 900)) << "stars, then the next deal";
    EXPECT_EQ(PerformanceManager::total_attempts, attempts + 1);
    EXPECT_EQ(Controller()->itemsMatched, 1);
    // The picture object is used again for the next round, so it has to be taken out of the
    // silhouette first.
    EXPECT_NE(right->GetTransform()->Parent(), Controller()->matchDropSpots->GetTransform()) << "back in the row";
}

}  // namespace
