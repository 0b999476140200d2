// The ancestor search of the learning games: the object itself first, then the nearest ancestor.
#include "learning_games/shell/FindInParents.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using FindInParentsTest = testsupport::WorldTest;

// Two nested canvases tell the nearest holder from the outermost one: the balloon has none of its
// own and must get the inner. The inner and outer objects must each find their own, since the
// search begins at the object itself.
TEST_F(FindInParentsTest, FindsTheNearestHolderFromTheObjectUp) {
    auto* outer = engine::RectTransform::CreateObject("Outer");
    auto* outerCanvas = outer->AddComponent<engine::Canvas>();
    auto* inner = engine::RectTransform::CreateObject("Inner", outer->GetTransform());
    auto* innerCanvas = inner->AddComponent<engine::Canvas>();
    auto* balloon = engine::RectTransform::CreateObject("Balloon", inner->GetTransform());
    inner->SetActive(false);  // an inactive holder still counts

    EXPECT_EQ(FindInParents<engine::Canvas>(balloon), innerCanvas);
    EXPECT_EQ(FindInParents<engine::Canvas>(inner), innerCanvas);
    EXPECT_EQ(FindInParents<engine::Canvas>(outer), outerCanvas);

    // Has neither a canvas nor a parent, so the search runs out and gives null.
    auto* loose = engine::GameObject::Create("Loose");
    EXPECT_EQ(FindInParents<engine::Canvas>(loose), nullptr);
    // A null start is allowed and gives null too.
    EXPECT_EQ(FindInParents<engine::Canvas>(nullptr), nullptr);
}

}  // namespace
