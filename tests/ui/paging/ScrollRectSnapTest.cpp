/*
 * Drives a five-page horizontal pager through drags, button clicks and direct calls, and checks
 * which page it comes to rest on. The fixture places the content on a page's point, a test then
 * starts a movement, and Settle gives the easing two seconds to finish before the normalized
 * position is read. LerpH tells whether the snap is still easing and targetH where to. Page points
 * run from 0 to 1, so with five pages neighbours are 0.25 apart.
 */
#include "ui/paging/ScrollRectSnap.h"

#include <gtest/gtest.h>

#include <vector>

#include "PagingTest.h"
#include "engine/ui/Button.h"

namespace {

using engine::Vector2;

// The pager of five pages with its snap, and next/previous buttons bound as a scene binds them.
class ScrollRectSnapTest : public pagingtest::PagerTest {
public:
    void SetUp() override {
        PagerTest::SetUp();
        snap = view->GetGameObject()->AddComponent<ScrollRectSnap>();
        snap->screens = 5;
        snap->snapSpeed = 10.0f;
        snap->inertiaCutoffMagnitude = 300.0f;
        next = MakeButton("Next");
        prev = MakeButton("Previous");
        snap->nextBtn = next;
        snap->prevBtn = prev;
        next->OnClick().Add([this] { snap->SnapToNext(); });
        prev->OnClick().Add([this] { snap->SnapToPrevious(); });
        // The fields above must be set before this frame, because Start works out the points from
        // screens and sets the buttons' first state.
        Step();  // Start
    }
    engine::Button* MakeButton(const char* name) {
        return MakeRect(name, canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50})
            ->GetGameObject()
            ->AddComponent<engine::Button>();
    }
    void Settle() { Seconds(2); }
    // A drag that moves the content `pixels` from page `page` in `frames` frames (at least two) and is
    // released after `hold` still frames. The first move only passes the drag threshold, so the finger
    // goes one move further than the content.
    void DragFromPage(int page, float pixels, int frames, int hold) {
        // Starting exactly on the page's point keeps a drag's result independent of where the one
        // before it ended.
        scroll->SetHorizontalNormalizedPosition(snap->points[static_cast<std::size_t>(page)]);
        Step();
        // For -80 pixels in 8 frames the finger travels about -91.4, or -11.43 a move; the seven
        // moves after the first add up to the wanted -80. A single frame would divide by zero
        // here.
        const float finger = pixels * static_cast<float>(frames) / static_cast<float>(frames - 1);
        Drag(view->GetGameObject(), {200, 150}, {200 + finger, 150}, frames, hold);
    }

    ScrollRectSnap* snap = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
};

TEST_F(ScrollRectSnapTest, ThePagesGiveEvenlySpacedPointsAndTheButtonsStartAtTheFirst) {
    EXPECT_EQ(snap->points, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(snap->stepSize, 0.25f);
    EXPECT_TRUE(snap->scroll->Inertia());
    EXPECT_TRUE(next->Interactable());
    EXPECT_FALSE(prev->Interactable());
}

TEST_F(ScrollRectSnapTest, FewPagesOrNoneGiveUsablePoints) {
    struct Case {
        int screens;
        std::vector<float> scenePoints;
        std::vector<float> points;
        float stepSize;
        bool nextOn;
    };
    // With screens given, the step is 1 / (screens - 1), so two pages give 1. With none, the
    // scene's own points are kept but the first becomes 0: {0.3, 0.6} turns into {0, 0.6} while
    // the step stays 0. Next is on whenever there is a second point.
    const Case cases[] = {
        {2, {}, {0.0f, 1.0f}, 1.0f, true},
        {1, {}, {0.0f}, 0.0f, false},  // one page: nothing to step to, and no division by zero
        {0, {0.3f, 0.6f}, {0.0f, 0.6f}, 0.0f, true},
        {0, {}, {0.0f}, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screens << " screens");
        auto* other =
            engine::RectTransform::CreateObject("Other", canvas->GetTransform())->AddComponent<ScrollRectSnap>();
        other->screens = c.screens;
        other->points = c.scenePoints;
        // The fixture's next button is shared, so its state after the Step shows what this snap's
        // Start decided.
        other->nextBtn = next;
        Step();
        EXPECT_EQ(other->points, c.points);
        EXPECT_FLOAT_EQ(other->stepSize, c.stepSize);
        EXPECT_EQ(next->Interactable(), c.nextOn);
        other->SnapToNext();  // no view: nothing to read, nothing happens
        other->DragEnd();
        EXPECT_FALSE(other->LerpH);
    }
}

TEST_F(ScrollRectSnapTest, AReleasedDragEasesToTheNearestPage) {
    DragFromPage(2, -80.0f, 8, 60);  // to 0.6, slowly, still at the end
    // 80 pixels are 0.1 of the scroll range, which makes the range 800 pixels and one page 200.
    EXPECT_NEAR(H(), 0.6f, 1e-3f);
    EXPECT_TRUE(snap->LerpH);
    EXPECT_FLOAT_EQ(snap->targetH, 0.5f);
    EXPECT_TRUE(next->Interactable());
    EXPECT_TRUE(prev->Interactable());
    Step();
    EXPECT_GT(H(), 0.5f);
    EXPECT_LT(H(), 0.6f) << "it eases, it does not jump";
    Settle();
    EXPECT_NEAR(H(), 0.5f, 1e-4f);
    EXPECT_FALSE(snap->LerpH) << "the easing ends at the page";
    // Speed left over from the drag would carry the content off the page again once the easing has
    // ended.
    EXPECT_EQ(scroll->Velocity(), (Vector2{}));
}

TEST_F(ScrollRectSnapTest, AFlickFromThePageGoesOnePageThatWaySlowDragsDoNot) {
    struct Case {
        const char* name;
        float pixels;
        int frames;
        // Still frames before the release let the drag's speed die away, so only the position
        // decides.
        int hold;
        float page;
    };
    // From 0.5, 60 pixels reach only 0.575 or 0.425, still nearest to the page they left, so it is
    // the release speed that takes a flick one page on. 150 pixels reach 0.6875, whose nearest
    // page is already 0.75; adding the flick's page to that would end at 1.
    const Case cases[] = {
        {"flick left", -60.0f, 4, 0, 0.75f},
        {"flick right", 60.0f, 4, 0, 0.25f},
        {"slow left", -60.0f, 12, 60, 0.5f},
        {"slow right", 60.0f, 12, 60, 0.5f},
        {"flick left past the middle", -150.0f, 4, 0, 0.75f},  // nearest is already the next page: no extra
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragFromPage(2, c.pixels, c.frames, c.hold);
        Settle();
        EXPECT_NEAR(H(), c.page, 1e-4f);
    }
}

TEST_F(ScrollRectSnapTest, ADragReleasedAtEitherEndDoesNotSnap) {
    for (int page : {0, 4}) {
        SCOPED_TRACE(page);
        // Pulling right at the first page, or left at the last, moves the content beyond its end.
        const float outwards = page == 0 ? 30.0f : -30.0f;
        scroll->SetHorizontalNormalizedPosition(snap->points[static_cast<std::size_t>(page)]);
        Step();
        engine::GameObject* object = view->GetGameObject();
        // Pulled past the end and back to exactly where it started.
        auto data = Pointer(200, 150);
        // The events are sent one by one so that the content can be checked to lie exactly on the
        // end point before the release.
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(object, data,
                                                                  &engine::IBeginDragHandler::OnBeginDrag);
        for (float x : {200 + outwards, 200.0f}) {
            data.position = {x, 150};
            engine::ExecuteEvents::Execute<engine::IDragHandler>(object, data, &engine::IDragHandler::OnDrag);
            Step();
        }
        ASSERT_FLOAT_EQ(H(), static_cast<float>(page) / 4);
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(object, data, &engine::IEndDragHandler::OnEndDrag);
        EXPECT_FALSE(snap->LerpH);
        EXPECT_TRUE(snap->dragInit);
    }
}

TEST_F(ScrollRectSnapTest, TheStepButtonsMoveOnePageAndFollowThePage) {
    Click(next->GetGameObject());
    Settle();
    EXPECT_NEAR(H(), 0.25f, 1e-4f);
    EXPECT_TRUE(prev->Interactable());
    EXPECT_TRUE(next->Interactable());
    for (int i = 0; i < 3; ++i) {
        // Each click needs the view at rest, since the step is taken from the page it is on: 0.25,
        // 0.5, 0.75, then 1.
        Click(next->GetGameObject());
        Settle();
    }
    EXPECT_NEAR(H(), 1.0f, 1e-4f);
    EXPECT_FALSE(next->Interactable()) << "the last page";
    Click(next->GetGameObject());  // not interactable: no step
    Settle();
    EXPECT_NEAR(H(), 1.0f, 1e-4f);
    Click(prev->GetGameObject());
    Settle();
    EXPECT_NEAR(H(), 0.75f, 1e-4f);
    EXPECT_TRUE(next->Interactable());
}

TEST_F(ScrollRectSnapTest, SteppingPastAnEndWrapsOnlyWithWrapAround) {
    struct Case {
        float from;
        bool forward;
        bool wrap;
        float to;
    };
    // At an end, a step outwards stays without wrapping and goes to the opposite end with it. The
    // two cases from 0.5 show that wrapping leaves a step between inner pages alone.
    const Case cases[] = {
        {1.0f, true, false, 1.0f}, {1.0f, true, true, 0.0f},  {0.0f, false, false, 0.0f},
        {0.0f, false, true, 1.0f}, {0.5f, true, true, 0.75f}, {0.5f, false, true, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.forward ? " next" : " previous") << " wrap "
                                        << c.wrap);
        snap->wrapAround = c.wrap;
        scroll->SetHorizontalNormalizedPosition(c.from);
        Step();
        c.forward ? snap->SnapToNext() : snap->SnapToPrevious();
        Settle();
        EXPECT_NEAR(H(), c.to, 1e-4f);
    }
}

TEST_F(ScrollRectSnapTest, SnapToTakesAPageIndexClampedToTheEnds) {
    // Valid indices are 0 to 4, so 7 ends on the last page and -2 on the first.
    const std::pair<int, float> cases[] = {{3, 0.75f}, {7, 1.0f}, {-2, 0.0f}};
    for (const auto& [index, position] : cases) {
        snap->SnapTo(index);
        Settle();
        EXPECT_NEAR(H(), position, 1e-4f) << index;
    }
}

TEST_F(ScrollRectSnapTest, EasingEndsWhenTheViewCannotScrollAtAll) {
    // With nothing to scroll the position cannot approach the target of 0.5, so the easing must
    // not wait to arrive there.
    content->SetSizeDelta({150, 100});  // narrower than the view
    snap->SnapTo(2);
    Step(2);
    EXPECT_FALSE(snap->LerpH) << "it would otherwise ease for ever";
}

TEST_F(ScrollRectSnapTest, ADragFrameHandsTheViewBackToTheFinger) {
    snap->SnapTo(4);
    // Three frames leave the easing under way, which gives the drag something to interrupt.
    Step(3);
    ASSERT_TRUE(snap->LerpH);
    auto data = Pointer(200, 150);
    snap->OnDrag(data);
    EXPECT_FALSE(snap->LerpH);
    const float held = H();
    Step(10);
    // An easing that went on would have moved the view towards 1 within these ten frames.
    EXPECT_FLOAT_EQ(H(), held);
}

}  // namespace
