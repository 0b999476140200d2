/*
 * The order of a book's entries, its page numbers, the bending of a page and the turning of pages
 * by button or by finger are checked here. The layout tests call static functions and need no
 * world. The turning tests put a PageCurlBook and its StoryUI on one object under a canvas, then
 * let time pass so that turns run to their end. The book's currentPage counts entries, not story
 * pages, so a completed turn moves it by two.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "media/stories/PageCurlBook.h"
#include "media/stories/StoryUI.h"

namespace {

// The name is set on both texture and sprite; the tests compare the sprite pointers, so two
// pictures of equal size still differ.
engine::SpritePtr Picture(const char* name) {
    return engine::Sprite::Create(engine::Texture::Create(8, 6, name), {0, 0, 8, 6}, {0.5f, 0.5f}, 100, name);
}

TEST(StoryBookLayoutTest, ABookOfNPagesHasTheCoverThenEachPictureFacingTheBackground) {
    const auto cover = Picture("cover"), background = Picture("background");
    std::vector<engine::SpritePtr> pictures;
    for (const char* name : {"p1", "p2", "p3", "p4", "p5"}) pictures.push_back(Picture(name));
    const auto entries = StoryUI::BookEntries(cover, background, pictures);
    // Five pictures give 2 * 5 entries: the cover at 0, pictures at 1, 3, 5, 7 and 9, and the
    // background at 2, 4, 6 and 8.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[0], cover);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(entries[2 * k + 1], pictures[k]) << k;
    for (std::size_t i = 2; i < 10; i += 2) EXPECT_EQ(entries[i], background) << i;
    // With no pictures there is no book at all, not a cover on its own.
    EXPECT_TRUE(StoryUI::BookEntries(cover, background, {}).empty());
}

TEST(StoryBookLayoutTest, PageNumbersCountSpreadsAndTheCoverHasNone) {
    // An open spread is numbered by half its entry index: entry 4 is spread 2 of 5. Entry 10, one
    // past the last index of a five-page book, is the last spread.
    const std::tuple<int, const char*> kCases[] = {{0, ""}, {2, "1/5"}, {4, "2/5"}, {10, "5/5"}};
    for (const auto& [page, text] : kCases) EXPECT_EQ(StoryUI::PageNumberText(page, 5), text) << page;
    // The index into the story's pages is one less than the spread number, so the cover gives -1
    // and must not be used to look up a page.
    EXPECT_EQ(StoryUI::PageIndex(0), -1);
    EXPECT_EQ(StoryUI::PageIndex(2), 0);
}

TEST(StoryBookLayoutTest, ThePageBendsMoreAtItsEdgeAndLiesFlatAtEitherEnd) {
    // Whatever the place u across the page, the angle is 0 before the turn and pi after it, so the
    // page is flat at both ends.
    for (const float u : {0.0f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(PageCurlBook::BendAngle(u, 0), 0);
        EXPECT_FLOAT_EQ(PageCurlBook::BendAngle(u, 1), 3.14159265f);
    }
    // Partway through, u = 1 is ahead of u = 0, which is what makes the page look curved and not
    // like a stiff board.
    EXPECT_GT(PageCurlBook::BendAngle(1, 0.4f), PageCurlBook::BendAngle(0, 0.4f));
}

// A book of three story pages on a canvas, with its reader, noting every completed turn.
class StoryBookTurnTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        auto* canvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::RectTransform::CreateObject("Book", canvas->GetTransform());
        engine::RectTransform::Of(object)->SetSizeDelta({1000, 400});
        book = object->AddComponent<PageCurlBook>();
        // Three pictures make six entries, so currentPage can be 0, 2, 4 or 6.
        book->bookPages = StoryUI::BookEntries(Picture("cover"), Picture("background"),
                                               {Picture("p1"), Picture("p2"), Picture("p3")});
        // The page number is left out on purpose from the record: the tests compare just the sound
        // and highlight flags of each turn.
        book->OnFlipWithNextPage.Add([this](int, bool sound, bool highlight) { flips.emplace_back(sound, highlight); });
        ui = object->AddComponent<StoryUI>();
        ui->storyBook = book;
    }
    PageCurlBook* book = nullptr;
    StoryUI* ui = nullptr;
    std::vector<std::pair<bool, bool>> flips;
};

TEST_F(StoryBookTurnTest, AButtonTurnAndADraggedTurnEndTheSameWay) {
    ui->SimulatedNextPage();
    EXPECT_EQ(book->TurnUnderWay(), PageCurlBook::Turn::Forward);
    EXPECT_FALSE(book->interactable) << "a button turn holds the book to its own drag";
    Seconds(0.5);
    EXPECT_GT(book->Progress(), 0.2f) << "the page bends over while it turns";
    // With the half second before, 1.7 seconds have passed, enough for a button turn to finish and
    // hand the book back to the finger.
    Seconds(1.2);
    ASSERT_EQ(flips.size(), 1u);
    EXPECT_EQ(book->currentPage, 2);
    EXPECT_TRUE(book->interactable);

    // The book is 1000 wide with its middle at 0, so the right page's edge starts at x = 500.
    // Dragging it to -200 covers 700 of 1000, a progress of 0.7, which is past half way, so
    // letting go completes the turn.
    book->DragRightPageToPoint({500, 0});
    book->UpdateBookRTLToPoint({-200, 0});
    book->ReleasePage();
    Seconds(0.5);
    ASSERT_EQ(flips.size(), 2u);
    EXPECT_EQ(book->currentPage, 4);
    EXPECT_EQ(flips[0], flips[1]);
    EXPECT_EQ(flips[0], std::make_pair(true, true)) << "with the page sound and highlighting";
}

TEST_F(StoryBookTurnTest, APageLetGoBeforeHalfWayFallsBack) {
    book->DragRightPageToPoint({500, 0});
    book->UpdateBookRTLToPoint({250, 0});
    // From 500 to 250 is 250 of the 1000 width, hence 0.25, short of the half that would complete
    // the turn.
    EXPECT_NEAR(book->Progress(), 0.25f, 1e-4);
    book->ReleasePage();
    Seconds(0.5);
    EXPECT_TRUE(flips.empty());
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_EQ(book->TurnUnderWay(), PageCurlBook::Turn::None);
}

TEST_F(StoryBookTurnTest, TheArrowsStopAtTheCoverAndAtTheLastSpread) {
    ui->SimulatedPrevPage();  // on the cover: nothing to turn back
    Seconds(1.5);
    EXPECT_TRUE(flips.empty());
    // Three turns go 0, 2, 4, 6, where 6 equals the number of entries and nothing is left to turn.
    for (int i = 0; i < 3; ++i) {
        ui->SimulatedNextPage();
        Seconds(1.5);
    }
    EXPECT_EQ(book->currentPage, 6);
    ui->SimulatedNextPage();  // the last spread turns nothing
    Seconds(1.5);
    EXPECT_EQ(book->currentPage, 6);
    ui->SimulatedPrevPage();
    Seconds(1.5);
    EXPECT_EQ(book->currentPage, 4);
    // Three turns forward and one back were completed; the two refused ones at the ends must not
    // report a flip.
    EXPECT_EQ(flips.size(), 4u);
}

}  // namespace
