/*
 * Tests the pull-to-refresh handler by dragging the fixture's list with simulated pointer events.
 * While the list is held past the pull length the refreshing object shows, and the release raises
 * OnRefresh once and holds the list one pull length down. That state lasts until OnEndRefreshing,
 * after which the list springs back. Pulling down makes ContentY negative, so the tests compare
 * -ContentY with _disstance.
 */
#include "ui/kit/ScrollHandler.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PullToRefreshTest.h"

namespace {

using Kestrelwood::UI::ScrollHandler;

class ScrollHandlerTest : public kittest::PullToRefreshTest {};

TEST_F(ScrollHandlerTest, APullShortOfTheLengthNeitherShowsNorRefreshes) {
    Pull(kShortOfThePull);
    EXPECT_LT(-ContentY(), handler->_disstance) << "the pull itself reached the view";
    // Guards against a pass for the wrong reason: had the drag never reached the list, nothing
    // would show or refresh either.
    EXPECT_GT(-ContentY(), 1.0f);
    Release();
    Seconds(1);
    EXPECT_FALSE(refreshingUI->ActiveSelf());
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(handler->IsRefreshing());
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f) << "the list springs back as usual";
}

TEST_F(ScrollHandlerTest, APullPastTheLengthShowsWhileHeldAndRefreshesOnceOnRelease) {
    Pull(kPastThePull);
    EXPECT_GT(-ContentY(), handler->_disstance);
    EXPECT_TRUE(refreshingUI->ActiveSelf()) << "shown while the finger still holds the list";
    // Passing the length does not refresh by itself; the release below does.
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(handler->IsRefreshing());

    Release();
    // Long enough for further scroll events to arrive, so a second refresh or a spring back during
    // the refresh would be noticed.
    Seconds(1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(handler->IsRefreshing());
    EXPECT_TRUE(refreshingUI->ActiveSelf());
    EXPECT_FLOAT_EQ(ContentY(), -handler->_disstance) << "held one pull length down";
    EXPECT_FLOAT_EQ(items->AnchoredPosition().x, 0.0f);

    handler->OnEndRefreshing();
    EXPECT_FALSE(handler->IsRefreshing());
    EXPECT_FALSE(refreshingUI->ActiveSelf());
    Seconds(1);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f) << "released, the list springs back";
    EXPECT_EQ(refreshes, 1);
}

// Held at the pull length, the content keeps reporting a full pull: with inertia and no spring back
// (an unrestricted list) it does so on every frame.
TEST_F(ScrollHandlerTest, EveryMovementTypeRefreshesOncePerRelease) {
    using Movement = engine::ScrollRect::MovementType;
    struct Case {
        const char* name;
        Movement movement;
        float pointer;  // how far the pointer moves: an unrestricted list follows it one to one
    };
    // The pull is split into six steps and the first only starts the drag. For 200 that leaves
    // five steps of 33.3, so the unrestricted list moves about 167, close to the 165 that 800
    // gives against the elastic edge.
    const Case cases[] = {
        {"elastic", Movement::Elastic, kPastThePull},
        {"unrestricted", Movement::Unrestricted, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetMovementType(c.movement);
        refreshes = 0;
        Pull(c.pointer);
        Release();
        Seconds(1);
        EXPECT_EQ(refreshes, 1);
        EXPECT_FLOAT_EQ(ContentY(), -handler->_disstance);
        handler->OnEndRefreshing();
        // An unrestricted list has no spring to bring it back, so speed and position are reset by
        // hand before the next case.
        scroll->StopMovement();
        items->SetAnchoredPosition({0, 0});
        Seconds(1);
    }
}

TEST_F(ScrollHandlerTest, ADisabledHandlerIgnoresPullsAndLeavesOtherListenersInPlace) {
    int otherChanges = 0;
    // Added to the same event the handler listens to, so it shows whether disabling removes more
    // than the handler's own listener.
    scroll->OnValueChanged().Add([&](engine::Vector2) { ++otherChanges; });
    handler->SetEnabled(false);
    Pull(kPastThePull);
    Release();
    Seconds(1);
    EXPECT_FALSE(refreshingUI->ActiveSelf());
    EXPECT_EQ(refreshes, 0);
    EXPECT_GT(otherChanges, 0) << "another listener of the same view still hears it";

    // Enabled again it listens once, not twice.
    handler->SetEnabled(true);
    Pull(kPastThePull);
    Release();
    Seconds(1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ScrollHandlerTest, APlainScrollViewCountsItsOwnDragging) {
    // A second list without the IScrollable controller.
    auto* plainView = MakeRect("Plain", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {400, 100}, {200, 300});
    auto* plainItems = MakeRect("PlainItems", plainView, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 600});
    auto* plain = plainView->GetGameObject()->AddComponent<engine::ScrollRect>();
    plain->SetContent(plainItems);
    plain->SetViewport(plainView);
    plain->SetHorizontal(false);
    ScrollHandler* plainHandler = MakeHandler(plain);
    int plainRefreshes = 0;
    plainHandler->OnRefresh().Add([&] { ++plainRefreshes; });
    Step();

    // Events go straight to the scroll view here, since the fixture's Pull is tied to its own
    // list. One drag of the full 800 replaces the six steps, taking the pointer from y 390 to
    // -410.
    engine::PointerEventData data = Pointer(500, 390);
    plain->OnBeginDrag(data);
    data.position = {500, 390 - kPastThePull};
    plain->OnDrag(data);
    Step();
    EXPECT_TRUE(plainHandler->_refreshingUI->ActiveSelf());
    plain->OnEndDrag(data);
    Seconds(1);
    EXPECT_EQ(plainRefreshes, 1);
    EXPECT_TRUE(plainHandler->IsRefreshing());
}

TEST_F(ScrollHandlerTest, MissingPiecesAreLoggedAndNeverCrash) {
    testsupport::LogCapture log;
    ScrollHandler* orphan = MakeHandler(nullptr);
    EXPECT_TRUE(log.Contains("no scroll view")) << "one line when it is made";
    // Ending a refresh that never began, on a handler with no view, has to be harmless, as does
    // the frame that follows.
    orphan->OnEndRefreshing();
    Step();

    log.Clear();
    // The fixture's handler shares this view and would react to the same pull, so it is switched
    // off.
    handler->SetEnabled(false);
    ScrollHandler* flat = nullptr;
    {
        // A pull length of zero: every pull would divide by it.
        engine::GameObject* object = engine::RectTransform::CreateObject("Flat", canvas->GetTransform());
        object->SetActive(false);
        flat = object->AddComponent<ScrollHandler>();
        // The fields are set while the object is inactive, so the handler already has its zero
        // length when it wakes. MakeHandler activates the object itself and would be too early.
        flat->_scrollRect = scroll;
        flat->_disstance = 0;
        object->SetActive(true);
    }
    EXPECT_TRUE(log.Contains("pull length"));
    int flatRefreshes = 0;
    flat->OnRefresh().Add([&] { ++flatRefreshes; });
    Pull(kPastThePull);
    Release();
    Seconds(1);
    EXPECT_EQ(flatRefreshes, 0);
    EXPECT_FALSE(flat->IsRefreshing());
}

}  // namespace
