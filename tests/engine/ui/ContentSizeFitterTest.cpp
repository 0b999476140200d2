/*
 * Checks that a fitter sets a column's height to what its vertical layout group prefers, and does
 * so again on the next step after a row is added.
 */
#include <gtest/gtest.h>

#include "UiTestHelpers.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::ContentSizeFitter;
using engine::RectTransform;

class ContentSizeFitterTest : public uitest::UiTest {};

TEST_F(ContentSizeFitterTest, GrowsAColumnToItsChildrenAndFollowsNewOnes) {
    SetScreen(800, 600);
    engine::Canvas* canvas = MakeCanvas();
    // Anchored at the top with the pivot on top, so it grows downwards.
    RectTransform* content = MakeRect("content", canvas->GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    auto* group = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    group->SetPadding({0, 0, 5, 5});
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    // Just the vertical fit is set, so the starting height of 10 is replaced while the width stays
    // with the anchors.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) MakeRect("row", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
    Step();
    // 5 + 3 * 50 + 2 * 10 + 5.
    EXPECT_FLOAT_EQ(content->Size().y, 180);
    EXPECT_FLOAT_EQ(content->Size().x, 800) << "the unfitted axis keeps its stretch";
    // The pivot holds the top edge at 600, so the bottom lands at 600 - 180 = 420.
    uitest::ExpectRectNear(content->WorldRect(), {0, 420, 800, 180});

    MakeRect("row", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
    Step();
    // A fourth row brings its 50 and one more gap of 10: 180 + 60.
    EXPECT_FLOAT_EQ(content->Size().y, 240);
}

}  // namespace
