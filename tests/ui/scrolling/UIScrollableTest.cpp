/*
 * Checks the scrolling list from filling to scrolling. The fixture builds a list with a viewport,
 * a content and an item template, and Fill() supplies a callback that labels an item and notes its
 * index. The tests set the data, callback and prefab through the chained setters, call
 * Initialize(), UpdateData() or Refresh(), and compare the list's own record with the content's
 * children. The two can differ within a frame, because replaced items are destroyed at its end.
 * The last tests set the item pitch and content width by hand and follow ScrollToIndex() over
 * simulated time.
 */
#include "ui/scrolling/UIScrollable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using Names = std::vector<std::string>;

// Counts the drags that reach the overridable hook.
class CountingScrollable : public UIScrollable {
public:
    int dragsStarted = 0;

protected:
    void OnDragStarted() override { ++dragsStarted; }
};

// A horizontal list 400 x 100 with a 100-wide item template holding a label.
class UIScrollableTest : public testsupport::WorldTest {
public:
    UIScrollableTest() {
        listObject = engine::RectTransform::CreateObject("List");
        engine::RectTransform::Of(listObject)->SetSizeDelta({400, 100});
        scroll = listObject->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(false);
        // No spring back: the tests read where the list put the content.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        engine::GameObject* viewport = engine::RectTransform::CreateObject("Viewport", listObject->GetTransform());
        engine::RectTransform::Of(viewport)->SetSizeDelta({400, 100});
        scroll->SetViewport(engine::RectTransform::Of(viewport));
        contentObject = engine::RectTransform::CreateObject("Content", viewport->GetTransform());
        content = engine::RectTransform::Of(contentObject);
        layout = contentObject->AddComponent<engine::HorizontalLayoutGroup>();
        scroll->SetContent(content);
        list = listObject->AddComponent<CountingScrollable>();

        prefab = engine::RectTransform::CreateObject("Item");
        engine::RectTransform::Of(prefab)->SetSizeDelta({100, 80});
        engine::GameObject* label = engine::RectTransform::CreateObject("Label", prefab->GetTransform());
        label->AddComponent<engine::Text>();
        // The template is switched off so that it does not show itself; the items made from it are
        // switched on.
        prefab->SetActive(false);
        Step();
    }

    // Writes the element into the item's label and records the visit.
    UIScrollable::Function Fill() {
        // The callback receives the whole collection and picks its element by index. The data must
        // hold exactly a Names, or any_cast throws; an index outside it makes at() throw.
        return [this](const std::any& data, int index, engine::GameObject* item) {
            visits.push_back(index);
            const auto& names = std::any_cast<const Names&>(data);
            item->GetComponentInChildren<engine::Text>(true)->SetText(names.at(static_cast<std::size_t>(index)));
        };
    }
    // Reads the hierarchy itself, so items waiting to be destroyed are still included until the
    // frame ends.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (engine::Transform* child : content->Children()) names.push_back(child->GetGameObject()->Name());
        return names;
    }
    std::string LabelOf(const engine::Ref<engine::RectTransform>& item) const {
        return item->GetGameObject()->GetComponentInChildren<engine::Text>(true)->GetText();
    }

    engine::GameObject* listObject = nullptr;
    engine::GameObject* contentObject = nullptr;
    engine::GameObject* prefab = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::HorizontalLayoutGroup* layout = nullptr;
    CountingScrollable* list = nullptr;
    std::vector<int> visits;
};

TEST_F(UIScrollableTest, InitializeMakesOneFilledItemPerElementNamedByIndex) {
    bool initDone = false;
    EXPECT_TRUE(list->SetFunction(Fill()).SetData(Names{"ant", "bee", "cat"}).SetPrefab(prefab).Initialize([&] {
        initDone = true;
    }));
    // The completion callback has run by the time Initialize() returns; no frame is needed.
    EXPECT_TRUE(initDone);
    EXPECT_EQ(list->_totalGameobjects, 3);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"0", "1", "2"}));
    const auto& items = list->GetContents();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(LabelOf(items[0]), "ant");
    EXPECT_EQ(LabelOf(items[2]), "cat");
    EXPECT_EQ(items[1]->GetTransform()->Parent(), content);
    EXPECT_TRUE(items[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
}

TEST_F(UIScrollableTest, AnEmptyCollectionGivesAnEmptyList) {
    list->SetPrefab(prefab).SetFunction(Fill()).SetData(Names{"old"}).Initialize();
    list->UpdateData(Names{});
    Step();
    EXPECT_TRUE(content->Children().empty());
    EXPECT_TRUE(list->GetContents().empty());
    // The one visit is from the first fill; the empty collection calls the callback no more.
    EXPECT_TRUE(visits.size() == 1u);
}

TEST_F(UIScrollableTest, ItemsWithoutACallbackAreMadeButNotFilled) {
    // The data holds integers, which Fill() could not read; without a callback nothing looks at
    // them.
    list->SetPrefab(prefab).SetData(std::vector<int>{7, 8}).Initialize();
    ASSERT_EQ(list->GetContents().size(), 2u);
    EXPECT_EQ(LabelOf(list->GetContents()[1]), "");
}

TEST_F(UIScrollableTest, ASecondFillReplacesTheFirstAndItsObjectsGoAtTheEndOfTheFrame) {
    list->SetPrefab(prefab).SetFunction(Fill()).SetData(Names{"a", "b", "c", "d", "e"}).Initialize();
    // A copy, since the list replaces its own record on the next fill. The Refs in it show when
    // the old objects are gone.
    std::vector<engine::Ref<engine::RectTransform>> first = list->GetContents();

    // Shrinking the list rebuilds it with the new count.
    list->UpdateData(Names{"x", "y"});
    ASSERT_EQ(list->GetContents().size(), 2u) << "only the second set at once";
    EXPECT_EQ(LabelOf(list->GetContents()[1]), "y");
    EXPECT_TRUE(first[0]) << "the first set goes at the end of the frame";
    Step();
    for (const auto& item : first) EXPECT_FALSE(item);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"0", "1"}));

    // Filling again with the same data must replace the items, not add two more.
    list->Initialize();
    Step();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(UIScrollableTest, RefreshFillsTheSameItemsAgainFromTheLastToTheFirst) {
    list->SetPrefab(prefab).SetFunction(Fill()).SetData(Names{"a", "b", "c"}).Initialize();
    const auto before = list->GetContents();
    // Drops the visits of the first fill, so the order below is that of Refresh() alone.
    visits.clear();
    // SetData() only stores the new values; the labels change when Refresh() runs the callback
    // again.
    list->SetData(Names{"A", "B", "C"});
    list->Refresh();
    Step();
    EXPECT_EQ(visits, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(list->GetContents().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(list->GetContents()[i], before[i]) << "nothing is made again";
    EXPECT_EQ(LabelOf(before[0]), "A");
    EXPECT_EQ(LabelOf(before[2]), "C");
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(UIScrollableTest, TheChecksOnlyLogAndAMissingContentMakesNoStrayItems) {
    testsupport::LogCapture log;
    list->SetData(Names{"a"}).Initialize();
    EXPECT_TRUE(log.Contains("Prefab not set"));

    contentObject->AddComponent<engine::ContentSizeFitter>();
    list->SetPrefab(prefab).Initialize();
    Step();
    EXPECT_EQ(contentObject->GetComponent<engine::ContentSizeFitter>(), nullptr) << "the list sizes its content itself";
    EXPECT_EQ(list->GetContents().size(), 1u);

    // Removed at once and not at the end of the frame, so the Initialize() below already finds the
    // layout missing.
    engine::Object::DestroyImmediate(layout);
    // Clearing the log ensures that the message found next belongs to the next call.
    log.Clear();
    list->Initialize();
    EXPECT_TRUE(log.Contains("Layout Group Not Set"));
    EXPECT_EQ(list->GetContents().size(), 1u) << "the fill goes on";

    scroll->SetContent(nullptr);
    log.Clear();
    list->Initialize();
    EXPECT_TRUE(log.Contains("container not set"));
    // The list forgets its items when it has no content, but the object made earlier remains under
    // the old content. That is the one Find() meets below.
    EXPECT_TRUE(list->GetContents().empty());
    Step();
    engine::GameObject* onlyItem = engine::GameObject::Find("0");
    ASSERT_NE(onlyItem, nullptr);
    EXPECT_EQ(onlyItem->GetTransform()->Parent(), content) << "the earlier item, and no copy at the scene's root";
    EXPECT_EQ(content->Children().size(), 1u);
}

TEST_F(UIScrollableTest, TheScrollViewIsFoundOrAddedOnFirstUse) {
    engine::GameObject* bare = engine::RectTransform::CreateObject("Bare");
    auto* other = bare->AddComponent<UIScrollable>();
    // The first call adds the missing scroll view; the second must return the same one and not add
    // another.
    engine::ScrollRect* made = other->GetScrollable();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(bare->GetComponent<engine::ScrollRect>(), made);
    EXPECT_EQ(other->GetScrollable(), made);
    EXPECT_EQ(list->GetScrollable(), scroll);
}

TEST_F(UIScrollableTest, ABeginDragReachesTheHook) {
    engine::PointerEventData data;
    list->OnBeginDrag(data);
    EXPECT_EQ(list->dragsStarted, 1);
}

// A list that runs the sizing steps the scenes call.
class SizedScrollable : public UIScrollable {
public:
    void Size() {
        CalculateContentHolder();
        SetViewPortSize();
    }
};

TEST_F(UIScrollableTest, SizingLaysTheContentAlongTheList) {
    layout->SetSpacing(10);
    // This second list shares the object, and so the scroll view and content, with the fixture's
    // list.
    auto* sized = listObject->AddComponent<SizedScrollable>();
    sized->SetPrefab(prefab).SetData(Names{"a", "b", "c", "d"});
    sized->Size();
    // The pitch is the template's size plus spacing: 100 + 10 and 80 + 10. Four items make the
    // content 4 * 110 = 440 wide, and its height is that of the list.
    EXPECT_FLOAT_EQ(sized->_elementWidth, 110);
    EXPECT_FLOAT_EQ(sized->_elementHeight, 90);
    EXPECT_EQ(content->SizeDelta(), engine::Vector2(440, 100));
    EXPECT_EQ(layout->ChildAlignment(), engine::TextAnchor::MiddleCenter);

    // With the axis turned, the height follows the items, 4 * 90 = 360, and the width is the
    // list's 400.
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    sized->Size();
    EXPECT_EQ(content->SizeDelta(), engine::Vector2(400, 360));
}

struct ScrollCase {
    const char* name;
    int index;
    float pitch;
    float contentWidth;
    float target;
};

TEST_F(UIScrollableTest, ScrollToIndexCentresTheItemWithinTheLimits) {
    // The distance is index * pitch + pitch / 2 - 200, the last being half the viewport, and the
    // content moves left by it. Index 5 gives 550 - 200 = 350. Index 0 gives 50 - 200 = -150,
    // which is held at 0. Index 20 gives 1850, held at 1000 - 200 = 800. A zero pitch or an empty
    // content ends at 0.
    const ScrollCase cases[] = {
        {"near the start", 0, 100, 1000, 0},
        {"middle", 5, 100, 1000, -350},
        {"past the end stops half a viewport short", 20, 100, 1000, -800},
        {"zero pitch", 7, 0, 1000, 0},
        {"empty content", 3, 100, 0, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts away from every target, so the cases that expect 0 pass only if the content has
        // really been moved there.
        content->SetAnchoredPosition({-123, 0});
        content->SetSizeDelta({c.contentWidth, 100});
        list->_elementWidth = c.pitch;
        list->ScrollToIndex(c.index, 1.0f);
        // 90 frames are 1.5 s. The longest way here, from -123 to -800, takes about 0.68 s at one
        // second for the whole width.
        Step(90);
        EXPECT_NEAR(content->AnchoredPosition().x, c.target, 0.01);
    }
}

TEST_F(UIScrollableTest, ScrollToIndexTakesTimeInProportionToTheDistanceAndANegativeIndexDoesNothing) {
    testsupport::LogCapture log;
    // The app log is switched on so that a missing message means that no scroll began, and not
    // that logging was off.
    engine::Log::SetAppLogEnabled(true);
    content->SetSizeDelta({1000, 100});
    list->_elementWidth = 100;
    list->ScrollToIndex(-1, 1.0f);
    Step(30);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_FALSE(log.Contains("SCROLLING THE MAIN CONTENT TO INDEX"));

    // 350 of 1000 at 2 s for the whole content: 0.7 s.
    list->ScrollToIndex(5, 2.0f);
    EXPECT_TRUE(log.Contains("SCROLLING THE MAIN CONTENT TO INDEX5"));
    // 0.7 s are 42 frames, so after 21 the content should be near -175, between the two bounds.
    // The 23 that follow pass the end.
    Step(21);
    EXPECT_LT(content->AnchoredPosition().x, -100);
    EXPECT_GT(content->AnchoredPosition().x, -250) << "eased, halfway at half the time";
    Step(23);
    EXPECT_NEAR(content->AnchoredPosition().x, -350, 0.01);

    // A new scroll replaces a running one.
    list->ScrollToIndex(9, 2.0f);
    Step(5);
    // Called after 5 frames, while the scroll to index 9 still has most of its way to go. Two
    // seconds outlast both scrolls, so if the first had gone on, it would have drawn the content
    // away from 0.
    list->ScrollToIndex(0, 2.0f);
    Step(120);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.01);
}

}  // namespace
