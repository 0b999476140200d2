/*
 * Checks a list that puts its items under a separate main content and not under the scroll view's
 * own content. The test builds both containers below one list, fills it through the chained
 * setters and Initialize(), and looks at where the items went and where the view stands. It then
 * drags and refills the list.
 */
#include "ui/scrolling/Test_UIScrollable.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

class Test_UIScrollableTest : public testsupport::WorldTest {};

TEST_F(Test_UIScrollableTest, ItemsGoUnderTheMainContentAndTheListEndsScrolledToItsRightEnd) {
    engine::GameObject* listObject = engine::RectTransform::CreateObject("List");
    engine::RectTransform::Of(listObject)->SetSizeDelta({400, 100});
    auto* scroll = listObject->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    engine::GameObject* contentObject = engine::RectTransform::CreateObject("Content", listObject->GetTransform());
    // The content is 800 units wider than the list, so there is a distance to scroll and the left
    // and right ends differ.
    engine::RectTransform::Of(contentObject)->SetSizeDelta({1200, 100});
    contentObject->AddComponent<engine::HorizontalLayoutGroup>();
    scroll->SetContent(engine::RectTransform::Of(contentObject));
    engine::GameObject* mainContent = engine::RectTransform::CreateObject("Main", listObject->GetTransform());
    engine::GameObject* prefab = engine::RectTransform::CreateObject("Item");
    prefab->SetActive(false);

    auto* list = listObject->AddComponent<Test_UIScrollable>();
    list->mainContent = mainContent;
    // The three values are all zero and no fill callback is set; just their number counts here.
    list->SetPrefab(prefab).SetData(std::vector<int>(3)).Initialize();
    EXPECT_EQ(mainContent->GetTransform()->Children().size(), 3u);
    EXPECT_TRUE(contentObject->GetTransform()->Children().empty());
    // Read straight after Initialize(), without a frame between: 1 is the right end.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);

    // Without an audio controller a drag is silent and sparkles nothing.
    engine::PointerEventData data;
    list->OnBeginDrag(data);

    list->UpdateData(std::vector<int>(1));
    // The children are counted after a frame, by which time the three earlier items have gone.
    Step();
    EXPECT_EQ(mainContent->GetTransform()->Children().size(), 1u);
}

}  // namespace
