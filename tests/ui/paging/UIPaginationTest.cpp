/*
 * Builds a small book of pages under a scaled canvas and checks where the pages are placed, and
 * how they slide when one is brought into view. Build leaves the pages and their canvas groups in
 * matching lists, in child order, so that a test can compare all positions at once through Places.
 * A slide moves the whole row by one common offset and blocks input on every group until it ends.
 */
#include "ui/paging/UIPagination.h"

#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "PagingTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::Vector2;

// Three pages of an 800 x 600 reference resolution, each with its canvas group.
class UIPaginationTest : public pagingtest::PagingTest {
public:
    void Build(bool horizontal) {
        engine::Canvas* canvas = MakeCanvas();
        auto* scaler = canvas->GetGameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({800, 600});
        engine::GameObject* book = engine::RectTransform::CreateObject("Book", canvas->GetTransform());
        for (const char* name : {"Cover", "Middle", "Back"}) {
            engine::GameObject* page = engine::RectTransform::CreateObject(name, book->GetTransform());
            pages.push_back(engine::RectTransform::Of(page));
            groups.push_back(page->AddComponent<engine::CanvasGroup>());
        }
        // The pages already exist and the fields below are filled before the Step, so Start can
        // order the children using the page size and axis.
        pagination = book->AddComponent<UIPagination>();
        pagination->canvasScaler = scaler;
        pagination->IsHorizontal = horizontal;
        Step();  // Start: the pages are ordered
    }
    std::vector<Vector2> Places() const {
        std::vector<Vector2> places;
        for (const engine::RectTransform* page : pages) places.push_back(page->AnchoredPosition());
        return places;
    }

    UIPagination* pagination = nullptr;
    std::vector<engine::RectTransform*> pages;
    std::vector<engine::CanvasGroup*> groups;
};

// A page lies one page size from the origin for each sibling after it: Cover has two, so it starts
// at 2 * 800 = 1600 across or 2 * 600 = 1200 up.
TEST_F(UIPaginationTest, TheLastChildIsThePageAtTheOriginAndEarlierOnesFollowIt) {
    Build(true);
    EXPECT_EQ(Places(), (std::vector<Vector2>{{1600, 0}, {800, 0}, {0, 0}}));
    // Build appends to both lists, so without clearing them Places would return the first book's
    // pages as well.
    pages.clear();
    groups.clear();
    Build(false);
    EXPECT_EQ(Places(), (std::vector<Vector2>{{0, 1200}, {0, 600}, {0, 0}}));
}

TEST_F(UIPaginationTest, BringingAPageIntoViewSlidesEveryPageTogetherWithoutInputMeanwhile) {
    Build(true);
    // Cover is at 1600, so the whole row shifts by -1600 and Back ends at 0 - 1600 = -1600.
    pagination->BringPageToView(pages[0]);
    Step();
    for (const engine::CanvasGroup* group : groups) EXPECT_FALSE(group->Interactable());
    const float cover = pages[0]->AnchoredPosition().x;
    EXPECT_GT(cover, 0.0f);
    EXPECT_LT(cover, 1600.0f);
    Seconds(0.2);
    EXPECT_EQ(Places(), (std::vector<Vector2>{{0, 0}, {-800, 0}, {-1600, 0}}));
    for (const engine::CanvasGroup* group : groups) EXPECT_TRUE(group->Interactable());

    pagination->BringPageToView(pages[1]);
    Step(3);
    // Three frames into the slide the pages are between grid places; an offset carried over from
    // there would leave them off the multiples of 800.
    pagination->BringPageToView(pages[2]);  // a second request while the pages slide
    Seconds(0.3);
    EXPECT_EQ(Places(), (std::vector<Vector2>{{1600, 0}, {800, 0}, {0, 0}})) << "the pages end on the grid";
    for (const engine::CanvasGroup* group : groups) EXPECT_TRUE(group->Interactable());
}

TEST_F(UIPaginationTest, ThePageAlreadyInViewSlidesNothingButStillTogglesInput) {
    Build(false);
    const auto before = Places();
    // Back is already at the origin, so the offset is 0, yet the groups are still switched off and
    // on again.
    pagination->BringPageToView(pages[2]);
    Step();
    for (const engine::CanvasGroup* group : groups) EXPECT_FALSE(group->Interactable());
    Seconds(0.2);
    EXPECT_EQ(Places(), before);
    for (const engine::CanvasGroup* group : groups) EXPECT_TRUE(group->Interactable());
}

TEST_F(UIPaginationTest, WithoutAPageSizeItSaysSoAndMovesNothing) {
    testsupport::LogCapture log;
    engine::GameObject* book = engine::RectTransform::CreateObject("Book");
    engine::RectTransform::CreateObject("One", book->GetTransform());
    engine::RectTransform::CreateObject("Two", book->GetTransform());
    auto* lonely = book->AddComponent<UIPagination>();
    Step();
    // One is a page away from the origin when a size is known, so bringing it into view would push
    // Two off the origin. Two staying there shows that nothing slid.
    lonely->BringPageToView(engine::RectTransform::Of(book->GetTransform()->GetChild(0)->GetGameObject()));
    Seconds(0.3);
    EXPECT_TRUE(log.Contains("no page size"));
    EXPECT_EQ(engine::RectTransform::Of(book->GetTransform()->GetChild(1)->GetGameObject())->AnchoredPosition(),
              (Vector2{}));
}

}  // namespace
