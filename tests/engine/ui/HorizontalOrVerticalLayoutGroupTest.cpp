/*
 * Checks how the horizontal and vertical layout groups place and size the children of one 300x200
 * panel. The tests set up a group, add children through Child, let layout run and compare world
 * rects, which include the panel's offset of (100, 100). Three tests let a stepped frame do the
 * layout; the last one rebuilds the panel directly.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using uitest::ExpectRectNear;

class LayoutGroupTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(800, 600);
        canvas = MakeCanvas();
        // A 300x200 panel with its bottom-left corner at (100, 100).
        panel = MakeRect("panel", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200});
    }
    // Children are anchored to the panel's centre, so one that no group moves stays centred there.
    RectTransform* Child(const char* name, float w, float h) {
        return MakeRect(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalKeepsChildSizesAndAlignsTheRow) {
    auto* group = panel->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With expansion off the children stay together as one row, which the alignment can then move
    // as a block.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    group->SetPadding({5, 5, 8, 8});
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = Child("a", 50, 40);
    RectTransform* b = Child("b", 70, 60);
    Step();
    // Row of 50 + 10 + 70 = 130, centred in 300 - 10 padding: starts at 5 + (290 - 130) / 2 = 85.
    ExpectRectNear(a->WorldRect(), {185, 180, 50, 40});
    // x is 100 + 85 + 50 + 10 = 245. Vertically each child is centred by itself: the padding
    // leaves 184, so b sits 8 + (184 - 60) / 2 = 70 above the panel's bottom.
    ExpectRectNear(b->WorldRect(), {245, 170, 70, 60});
}

TEST_F(LayoutGroupTest, VerticalControlsAndExpandsChildren) {
    auto* group = panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    group->SetPadding({10, 10, 10, 10});
    // Both children start with no size, so what they end up with comes from the group and their
    // layout elements.
    RectTransform* top = Child("top", 0, 0);
    top->GetGameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(40);
    RectTransform* fill = Child("fill", 0, 0);
    auto* element = fill->GetGameObject()->AddComponent<engine::LayoutElement>();
    element->SetMinHeight(20);
    // This is the one child with a flexible height, so the whole remainder goes to it on top of
    // its minimum of 20.
    element->SetFlexibleHeight(1);
    Step();
    // Top: 40 high from 10 below the panel's top (300 - 10 - 40 = 250). Fill takes what is left:
    // 200 - 20 padding - 40 - 4 spacing = 136.
    ExpectRectNear(top->WorldRect(), {110, 250, 280, 40});
    ExpectRectNear(fill->WorldRect(), {110, 110, 280, 136});
}

TEST_F(LayoutGroupTest, ForceExpandSharesTheSurplusAndIgnoredOrInactiveChildrenStayOut) {
    // Force expand is left at its default, and the even split below relies on that.
    auto* group = panel->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    RectTransform* a = Child("a", 0, 0);
    RectTransform* hidden = Child("hidden", 10, 10);
    hidden->GetGameObject()->SetActive(false);
    RectTransform* free = Child("free", 30, 30);
    // Left alone, a 30x30 child on the panel's centre at (250, 200) has its corner at (235, 185).
    free->GetGameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* b = Child("b", 0, 0);
    Step();
    // Two children take part, so each gets 300 / 2 = 150.
    ExpectRectNear(a->WorldRect(), {100, 100, 150, 200});
    ExpectRectNear(b->WorldRect(), {250, 100, 150, 200});
    // An ignored child keeps its own place.
    ExpectRectNear(free->WorldRect(), {235, 185, 30, 30});

    // Switching a child on shows in the next frame's layout.
    hidden->GetGameObject()->SetActive(true);
    Step();
    // Three children now share the 300. The activated one was added second, so it takes the middle
    // slot. Its own width of 10 gives it no larger share, as the group controls widths.
    ExpectRectNear(a->WorldRect(), {100, 100, 100, 200});
    ExpectRectNear(hidden->WorldRect(), {200, 100, 100, 200});
}

TEST_F(LayoutGroupTest, ImmediateRebuildPlacesChildrenWithoutAFrame) {
    auto* group = panel->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::LowerRight);
    RectTransform* a = Child("a", 40, 20);
    RectTransform* b = Child("b", 60, 30);
    // Works on the panel at once; no frame is stepped anywhere in this test.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // A column 50 high at the bottom, each child against the right edge.
    ExpectRectNear(a->WorldRect(), {360, 130, 40, 20});
    // b is the lower child, from 100 to 130, and a stands on it. The right edge is at 400, so x is
    // 400 - 60 = 340 here and 400 - 40 = 360 for a.
    ExpectRectNear(b->WorldRect(), {340, 100, 60, 30});
    // Along the column the preferred sizes add up, 20 + 30. Across it the widest child counts, 60.
    EXPECT_FLOAT_EQ(group->LayoutPreferred(1), 50);
    EXPECT_FLOAT_EQ(group->LayoutPreferred(0), 60);
}

}  // namespace
