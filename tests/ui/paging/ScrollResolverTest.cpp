#include "ui/paging/ScrollResolver.h"

#include <gtest/gtest.h>

#include "PagingTest.h"

namespace {

using engine::Vector2;

// A vertical list (the resolver) on the first page of a horizontal pager: the list's view is 200 x 100
// over 400 of items.
class ScrollResolverTest : public pagingtest::PagerTest {
public:
    void SetUp() override {
        PagerTest::SetUp();
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        listView = MakeRect("List", content, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 100});
        items = MakeRect("Items", listView, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 400});
        list = listView->GetGameObject()->AddComponent<ScrollResolver>();
        list->SetContent(items);
        list->SetHorizontal(false);
        list->SetInertia(false);
        list->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        list->onDragBegins.Add([this] { ++begins; });
        list->onDragEnds.Add([this] { ++ends; });
        scroll->SetInertia(false);
        Step();
    }
    void DragList(Vector2 by) { Drag(listView->GetGameObject(), {200, 150}, Vector2{200, 150} + by, 4); }

    engine::RectTransform* listView = nullptr;
    engine::RectTransform* items = nullptr;
    ScrollResolver* list = nullptr;
    int begins = 0;
    int ends = 0;
};

TEST_F(ScrollResolverTest, EachDragGoesToWhoeverScrollsItsMainDirection) {
    struct Case {
        const char* name;
        Vector2 by;
        Vector2 pager;  // how far the pages moved
        Vector2 list;   // how far the items moved
    };
    const Case cases[] = {
        {"mostly sideways: the pager", {-80, 20}, {-60, 0}, {0, 0}},
        {"mostly vertical: the list", {20, 80}, {0, 0}, {0, 60}},
        {"as much of each: the list", {40, 40}, {0, 0}, {0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 pagesBefore = content->AnchoredPosition();
        const Vector2 itemsBefore = items->AnchoredPosition();
        DragList(c.by);
        // The first move passes the drag threshold; each view scrolls from where it then began.
        EXPECT_EQ(content->AnchoredPosition() - pagesBefore, c.pager);
        EXPECT_EQ(items->AnchoredPosition() - itemsBefore, c.list);
        EXPECT_FALSE(list->routeToParent) << "cleared at the drag's end";
    }
    EXPECT_EQ(begins, 3) << "raised for every drag, whoever scrolls";
    EXPECT_EQ(ends, 3);
}

TEST_F(ScrollResolverTest, AHandedOverDragReachesEveryHandlerOfTheAncestors) {
    // Another drag handler beside the pager's view, and one higher up.
    struct Recorder : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
        int begin = 0, drag = 0, end = 0;
        void OnBeginDrag(engine::PointerEventData&) override { ++begin; }
        void OnDrag(engine::PointerEventData&) override { ++drag; }
        void OnEndDrag(engine::PointerEventData&) override { ++end; }
    };
    auto* beside = view->GetGameObject()->AddComponent<Recorder>();
    auto* above = canvas->GetGameObject()->AddComponent<Recorder>();
    auto* disabled = canvas->GetGameObject()->AddComponent<Recorder>();
    disabled->SetEnabled(false);
    DragList({-80, 10});
    for (const Recorder* r : {beside, above}) {
        EXPECT_EQ(r->begin, 1);
        EXPECT_EQ(r->drag, 4);
        EXPECT_EQ(r->end, 1);
    }
    EXPECT_EQ(disabled->begin + disabled->drag + disabled->end, 0);

    DragList({0, 80});  // the list's own drag reaches no ancestor
    EXPECT_EQ(beside->begin, 1);
    EXPECT_EQ(above->drag, 4);
}

}  // namespace
