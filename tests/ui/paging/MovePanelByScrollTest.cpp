/*
 * Checks that a panel is moved by a scroll view's horizontal position, and that a missing view or
 * panel is tolerated. A step must come before the first scroll, since the follower subscribes in
 * Start.
 */
#include "ui/paging/MovePanelByScroll.h"

#include <gtest/gtest.h>

#include "PagingTest.h"

namespace {

using MovePanelByScrollTest = pagingtest::PagerTest;

TEST_F(MovePanelByScrollTest, ThePanelFollowsTheScrollPositionSideways) {
    engine::GameObject* backdrop = engine::GameObject::Create("Hills");
    backdrop->GetTransform()->SetPosition({5.0f, 3.0f, 1.0f});
    auto* follower = engine::GameObject::Create("Parallax")->AddComponent<MovePanelByScroll>();
    follower->scrollRect = scroll;
    follower->panel = backdrop;
    Step();  // Start: subscribed
    struct Case {
        float position;
        float speed;
        float x;
    };
    // The expected x is minus position times speed, so 0.25 at speed 4 gives -1. The panel starts
    // at (5, 3, 1), which shows that the position is replaced, not added to, and that y and z
    // become zero.
    for (const Case& c : {Case{0.5f, 2.0f, -1.0f}, Case{1.0f, 2.0f, -2.0f}, Case{0.25f, 4.0f, -1.0f}}) {
        follower->movementSpeed = c.speed;
        scroll->SetHorizontalNormalizedPosition(c.position);
        EXPECT_EQ(backdrop->GetTransform()->Position(), (engine::Vector3{c.x, 0.0f, 0.0f})) << c.position;
    }
}

TEST_F(MovePanelByScrollTest, WithoutAViewOrPanelNothingHappens) {
    auto* follower = engine::GameObject::Create("Parallax")->AddComponent<MovePanelByScroll>();
    follower->scrollRect = scroll;
    Step();
    scroll->SetHorizontalNormalizedPosition(0.5f);  // no panel: nothing to move
    // This one has neither view nor panel, so its Start has nothing to subscribe to.
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<MovePanelByScroll>();
    Step();
    EXPECT_FALSE(idle->scrollRect);
}

}  // namespace
