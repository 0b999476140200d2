/*
 * Runs the example that fills a list with numbered items and, when asked to, scrolls to one of
 * them after a wait. The test assembles the scroll view, its content, the list and the example on
 * one inactive object and then activates it. The labels are read after two frames, and the content
 * position before and after the scroll.
 */
#include "ui/scrolling/UIScrollableExample.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

class UIScrollableExampleTest : public testsupport::WorldTest {};

TEST_F(UIScrollableExampleTest, FillsTheNumbersAndScrollsToTheChosenOneThreeSecondsLater) {
    engine::GameObject* listObject = engine::RectTransform::CreateObject("List", nullptr, false);
    engine::RectTransform::Of(listObject)->SetSizeDelta({400, 100});
    auto* scroll = listObject->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    engine::GameObject* contentObject = engine::RectTransform::CreateObject("Content", listObject->GetTransform());
    auto* content = engine::RectTransform::Of(contentObject);
    content->SetSizeDelta({1000, 100});
    contentObject->AddComponent<engine::HorizontalLayoutGroup>();
    scroll->SetContent(content);
    auto* list = listObject->AddComponent<UIScrollable>();
    // The scroll target is worked out from this item pitch, which is set by hand here.
    list->_elementWidth = 100;

    engine::GameObject* prefab = engine::RectTransform::CreateObject("Item");
    engine::RectTransform::CreateObject("Label", prefab->GetTransform())->AddComponent<engine::Text>();
    prefab->SetActive(false);

    auto* example = listObject->AddComponent<UIScrollableExample>();
    example->prefab = prefab;
    example->scroll = list;
    example->ItemMax = 10;
    example->ScrollTo = 5;
    example->doScroll = true;
    listObject->SetActive(true);
    Step(2);

    ASSERT_EQ(list->GetContents().size(), 10u);
    // Labels count from 1 while the list counts from 0, so the item at index 9 reads "10".
    EXPECT_EQ(list->GetContents()[0]->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "1");
    EXPECT_EQ(list->GetContents()[9]->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(), "10");
    // With the two frames above this makes 172, about 2.9 s, just short of the wait.
    Step(170);
    EXPECT_EQ(content->AnchoredPosition().x, 0) << "waits 3 s first";
    Step(180);
    // The item at index 5 has its centre at 5 * 100 + 50 = 550. Putting that in the middle of a
    // 400-wide view moves the content left by 550 - 200 = 350.
    EXPECT_NEAR(content->AnchoredPosition().x, -350, 0.01);
}

}  // namespace
