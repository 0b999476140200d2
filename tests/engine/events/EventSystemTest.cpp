/*
 * Feeds mouse, touch and key input to the event system and checks which handlers are called and in
 * what order. A fake raycaster stands in for drawn elements: each test registers objects with
 * rectangles, puts recorders on them, makes a gesture and compares the shared log. The tests cover
 * hit order, clicks, drags, hover, scrolling and selection, and then presses cut short by a
 * pointer blocker or by the destruction of the target.
 */
#include "engine/events/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "EventRecorders.h"
#include "FakeRaycaster.h"
#include "WorldTest.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using testsupport::FakeRaycaster;
using Strings = std::vector<std::string>;

// The services belong to the world of the base fixture, which is built before these members, so
// the references and the raycaster can be set up from it here.
class EventSystemTest : public testsupport::WorldTest {
protected:
    engine::EventSystem& events = world.Service<engine::EventSystem>();
    engine::Input& input = world.Service<engine::Input>();
    FakeRaycaster ui{world};
    Strings log;

    // Rectangles are x, y, width and height in screen coordinates, also for a child: the parent
    // matters for bubbling, not for placement. An element added later lies on top of earlier ones.
    GameObject* Element(const std::string& name, Rect rect, GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
        ui.Add(object, rect);
        return object;
    }
};

// Which element a tap reaches among overlapping ones, with groups that stop blocking raycasts.
struct OverlapCase {
    const char* name;
    Vector2 tap;
    // Runs after all elements are added, so indexes are fixed by then: 0 is back, 1 front, 2 the
    // icon and 3, the last one, the label.
    std::function<void(FakeRaycaster&, FakeRaycaster::Group&)> tweak;
    Strings expected;
};

class OverlapTest : public EventSystemTest, public ::testing::WithParamInterface<OverlapCase> {};

// On both axes back covers 0 to 200, front 50 to 150, the icon 60 to 80 and the label 160 to 200.
// A tap at (100, 100) thus lies in front and back but misses the icon, and (25, 25) lies in back
// alone.
TEST_P(OverlapTest, TheTopmostHandlingElementTakesTheTap) {
    const OverlapCase& c = GetParam();
    // The raycaster keeps a pointer to this local, so it has to live until the tap is done.
    FakeRaycaster::Group frontGroup;
    auto* back = Element("back", {0, 0, 200, 200});
    back->AddComponent<testsupport::PressRecorder>(log, "back");
    auto* front = Element("front", {50, 50, 100, 100});
    front->AddComponent<testsupport::PressRecorder>(log, "front");
    // Must come right after front is added. Once the icon is added, back() would name that element
    // instead.
    ui.elements.back().group = &frontGroup;
    Element("front-icon", {60, 60, 20, 20}, front);  // no handler of its own: bubbles to front
    Element("label", {160, 160, 40, 40});            // on top of back, handles nothing
    c.tweak(ui, frontGroup);

    Tap(c.tap);
    EXPECT_EQ(log, c.expected);
}

// The topmost raycast target decides, even if neither it nor a parent handles the event. At (180,
// 180) the label lies over back and the log stays empty. With raycastTarget off the label is no
// longer hit, and the same tap reaches back. A group that doesn't block raycasts and an inactive
// object are passed over in the same way, so the tap at (100, 100) goes from front to back.
INSTANTIATE_TEST_SUITE_P(
    Elements, OverlapTest,
    ::testing::Values(
        OverlapCase{"BackAlone",
                    {25, 25},
                    [](FakeRaycaster&, FakeRaycaster::Group&) {},
                    {"back.down", "back.up", "back.click"}},
        OverlapCase{"FrontOverBack",
                    {100, 100},
                    [](FakeRaycaster&, FakeRaycaster::Group&) {},
                    {"front.down", "front.up", "front.click"}},
        OverlapCase{"ChildBubblesToFront",
                    {65, 65},
                    [](FakeRaycaster&, FakeRaycaster::Group&) {},
                    {"front.down", "front.up", "front.click"}},
        OverlapCase{"GroupNotBlockingLetsBackTakeIt",
                    {100, 100},
                    [](FakeRaycaster&, FakeRaycaster::Group& g) { g.blocksRaycasts = false; },
                    {"back.down", "back.up", "back.click"}},
        OverlapCase{"NonHandlingElementOnTopSwallowsIt", {180, 180}, [](FakeRaycaster&, FakeRaycaster::Group&) {}, {}},
        OverlapCase{"NonTargetElementOnTopLetsItThrough",
                    {180, 180},
                    [](FakeRaycaster& r, FakeRaycaster::Group&) { r.elements.back().raycastTarget = false; },
                    {"back.down", "back.up", "back.click"}},
        OverlapCase{"InactiveFrontIsSkipped",
                    {100, 100},
                    [](FakeRaycaster& r, FakeRaycaster::Group&) { r.elements[1].object->SetActive(false); },
                    {"back.down", "back.up", "back.click"}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// The fixture's raycaster registers first, then the colliders, then the popup canvas. If
// registration order counted, the popup could not win over both others at (10, 10).
TEST_F(EventSystemTest, RaycastersGoByPriorityThenSortOrderWhateverTheirRegistrationOrder) {
    FakeRaycaster colliders(world, engine::Raycaster::Priority::Physics2D);
    FakeRaycaster popupCanvas(world, engine::Raycaster::Priority::Ui, 10);
    auto* world2d = GameObject::Create("sprite");
    colliders.Add(world2d, {0, 0, 100, 100});
    world2d->AddComponent<testsupport::PressRecorder>(log, "sprite");
    auto* button = Element("button", {0, 0, 50, 50});
    button->AddComponent<testsupport::PressRecorder>(log, "button");
    auto* popup = GameObject::Create("popup");
    popupCanvas.Add(popup, {0, 0, 30, 30});
    popup->AddComponent<testsupport::PressRecorder>(log, "popup");

    // All three rectangles contain (10, 10), and the popup's sort order of 10 wins. (40, 40) is
    // outside the popup's 30 pixels but inside the button's 50, and (80, 80) is left to the
    // sprite.
    Tap({10, 10});
    Tap({40, 40});
    Tap({80, 80});
    EXPECT_EQ(log, (Strings{"popup.down", "popup.up", "popup.click", "button.down", "button.up", "button.click",
                            "sprite.down", "sprite.up", "sprite.click"}));
}

TEST_F(EventSystemTest, EveryHandlerOnThePressedObjectGetsThePointerDownInComponentOrder) {
    auto* target = Element("target", {0, 0, 100, 100});
    target->AddComponent<testsupport::PressRecorder>(log, "first");
    target->AddComponent<testsupport::ClickRecorder>(log, "click-only");
    target->AddComponent<testsupport::PressRecorder>(log, "second");
    target->AddComponent<testsupport::PressRecorder>(log, "third");
    // Press without release, so the log holds nothing but downs. The click-only recorder in the
    // middle adds no line and doesn't stop the two after it.
    Press({10, 10});
    EXPECT_EQ(log, (Strings{"first.down", "second.down", "third.down"}));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    auto* a = Element("a", {0, 0, 100, 100});
    auto* pa = a->AddComponent<testsupport::PressRecorder>(log, "a");
    auto* b = Element("b", {200, 0, 100, 100});
    b->AddComponent<testsupport::PressRecorder>(log, "b");

    Press({10, 10});
    Release({250, 10});  // the up goes to the press target, no one clicks
    EXPECT_EQ(log, (Strings{"a.down", "a.up"}));
    // The up event goes to a but reports what lies under the pointer now, which is b. A handler
    // must not take the raycast target for its own object.
    EXPECT_EQ(pa->last.pointerCurrentRaycast.gameObject.Get(), b);

    log.clear();
    Press({10, 10});
    MoveTo({250, 10});  // a small press is no drag: no handler for it, so the press stays
    Release({20, 10});  // back over a before the release: that is a click
    EXPECT_EQ(log, (Strings{"a.down", "a.up", "a.click"}));
}

// The count is read from the recorder's last kept event, which after a tap is the click.
TEST_F(EventSystemTest, ClickCountGrowsForQuickRepeatsOnOneElementOnly) {
    auto* a = Element("a", {0, 0, 100, 100});
    auto* rec = a->AddComponent<testsupport::PressRecorder>(log, "a");
    auto* b = Element("b", {200, 0, 100, 100});
    auto* recB = b->AddComponent<testsupport::PressRecorder>(log, "b");

    Tap({10, 10});
    EXPECT_EQ(rec->last.clickCount, 1);
    Tap({10, 10});  // two frames later: well inside the double-tap time
    EXPECT_EQ(rec->last.clickCount, 2);
    Step(30);  // half a second
    Tap({10, 10});
    EXPECT_EQ(rec->last.clickCount, 1);
    // This tap follows the one before as quickly as the second did, but on another element, so the
    // count starts again at 1.
    Tap({210, 10});
    EXPECT_EQ(recB->last.clickCount, 1);
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold) {
    struct Case {
        int threshold;
        float move;
        bool begins;
    };
    // The threshold is inclusive: 9.9 pixels don't reach 10, but 10.0 do. With a threshold of 0 a
    // move of one pixel is enough.
    const Case cases[] = {{10, 9.9f, false}, {10, 10.0f, true}, {25, 20.0f, false}, {25, 25.0f, true}, {0, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("threshold " + std::to_string(c.threshold) + " move " + std::to_string(c.move));
        log.clear();
        events.SetDragThreshold(c.threshold);
        auto* item = Element("item", {0, 0, 100, 100});
        item->AddComponent<testsupport::DragRecorder>(log, "item");
        Press({50, 50});
        // For a move of 10 the pointer goes to (50, 56) and then (58, 56). That is 6 and 8 along
        // the axes, both below the threshold, but 10 in a straight line.
        MoveTo({50, 50 + c.move * 0.6f});
        MoveTo({50 + c.move * 0.8f, 50 + c.move * 0.6f});  // 3-4-5: the distance, not either axis, counts
        Release({50 + c.move * 0.8f, 50 + c.move * 0.6f});
        // Looks for one entry instead of comparing the whole log, because the number of drag
        // events differs from case to case.
        const bool began = std::find(log.begin(), log.end(), "item.begin-drag") != log.end();
        EXPECT_EQ(began, c.begins);
        // Sent on the press, before it is known whether a drag will follow, so it comes first even
        // where none begins.
        EXPECT_EQ(log.front(), "item.init-drag");
        // The next round makes a new item at the same place, so the old one goes at once.
        engine::Object::DestroyImmediate(item);
    }
    EXPECT_EQ(engine::EventSystem::kDefaultDragThreshold, 10);
}

TEST_F(EventSystemTest, UpThenDropOnTheTargetThenEndDragOnTheDraggedItem) {
    auto* item = Element("item", {0, 0, 100, 100});
    item->AddComponent<testsupport::PressRecorder>(log, "item");
    auto* drag = item->AddComponent<testsupport::DragRecorder>(log, "item");
    auto* slot = Element("slot", {300, 0, 100, 100});
    auto* drop = slot->AddComponent<testsupport::DropRecorder>(log, "slot");

    // The first move is 100 pixels, past the default threshold, and gives both begin-drag and a
    // first drag. The second move adds the other drag.
    Press({50, 50});
    MoveTo({150, 50});
    MoveTo({350, 50});
    MoveTo({350, 50});  // no move, no drag event
    Release({350, 50});
    // Item is both press target and drag target, so the start of the drag doesn't end its press
    // and the up waits for the release. The drop comes before end-drag, while the drag is still in
    // progress.
    EXPECT_EQ(log, (Strings{"item.down", "item.init-drag", "item.begin-drag", "item.drag", "item.drag", "item.up",
                            "slot.drop", "item.end-drag"}));
    // The dragged object is still set during the drop, which is how a slot learns what landed on
    // it.
    EXPECT_EQ(drop->last.pointerDrag.Get(), item);
    EXPECT_EQ(drop->last.pressPosition, (Vector2{50, 50}));
    EXPECT_EQ(drag->last.position, (Vector2{350, 50}));
}

// Press and drag find their handlers separately: the button takes the down, while the drag goes to
// the nearest parent that handles it, the list.
TEST_F(EventSystemTest, DraggingAParentEndsThePressOnTheChildWithoutAClick) {
    auto* list = Element("list", {0, 0, 400, 100});
    list->AddComponent<testsupport::DragRecorder>(log, "list");
    auto* button = Element("button", {0, 0, 100, 100}, list);
    button->AddComponent<testsupport::PressRecorder>(log, "button");

    Press({50, 50});
    // 30 pixels pass the threshold. Since the drag belongs to another object than the press, the
    // button gets its up now, between the list's begin-drag and its first drag.
    MoveTo({80, 50});
    // Back at the starting point over the button, yet there is neither a click nor a second up,
    // because the press has already ended.
    Release({50, 50});
    EXPECT_EQ(log,
              (Strings{"button.down", "list.init-drag", "list.begin-drag", "button.up", "list.drag", "list.end-drag"}));
}

TEST_F(EventSystemTest, DragEventsCarryDeltaAndPressPosition) {
    auto* item = Element("item", {0, 0, 500, 500});
    auto* drag = item->AddComponent<testsupport::DragRecorder>(log, "item");
    Press({10, 10});
    MoveTo({30, 25});
    // From (10, 10) to (30, 25) is (20, 15).
    EXPECT_EQ(drag->last.delta, (Vector2{20, 15}));
    EXPECT_EQ(drag->last.pressPosition, (Vector2{10, 10}));
    EXPECT_TRUE(drag->last.dragging);
    MoveTo({31, 20});
    // The delta counts from the previous position, not from the press: (31, 20) minus (30, 25) is
    // (1, -5).
    EXPECT_EQ(drag->last.delta, (Vector2{1, -5}));
    EXPECT_EQ(drag->last.pointerEnter.Get(), item);
}

TEST_F(EventSystemTest, EnterAndExitWalkTheHierarchyToTheCommonAncestor) {
    auto* panel = Element("panel", {0, 0, 400, 100});
    panel->AddComponent<testsupport::HoverRecorder>(log, "panel");
    auto* left = Element("left", {0, 0, 100, 100}, panel);
    left->AddComponent<testsupport::HoverRecorder>(log, "left");
    auto* right = Element("right", {300, 0, 100, 100}, panel);
    right->AddComponent<testsupport::HoverRecorder>(log, "right");

    // Enter runs from the innermost element up to the root, so left comes before panel.
    MoveTo({10, 10});
    EXPECT_EQ(log, (Strings{"left.enter", "panel.enter"}));
    log.clear();
    // Panel is a parent of both the old and the new element. The pointer never leaves it, so it
    // gets neither exit nor enter.
    MoveTo({310, 10});
    EXPECT_EQ(log, (Strings{"left.exit", "right.enter"}));
    log.clear();
    // No element lies at x 600, so there is no common ancestor and the exits run all the way up.
    MoveTo({600, 10});
    EXPECT_EQ(log, (Strings{"right.exit", "panel.exit"}));
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

// C covers x from 0 to 50 and D from 50 to 100, so the slide to 60 changes keys while the finger
// stays down. The press on C must not hold back the hover events. Lifting the finger ends the
// hover, which gives D its exit without another move.
TEST_F(EventSystemTest, AHeldFingerSlidingOntoAnElementEntersIt) {
    auto* keyC = Element("C", {0, 0, 50, 100});
    keyC->AddComponent<testsupport::HoverRecorder>(log, "C");
    auto* keyD = Element("D", {50, 0, 50, 100});
    keyD->AddComponent<testsupport::HoverRecorder>(log, "D");
    input.InjectTouchDown(7, {10, 10});
    // Each touch event gets a frame of its own, so the event system sees the finger at every
    // stage.
    Step();
    input.InjectTouchMove(7, {60, 10});
    Step();
    input.InjectTouchUp(7, {60, 10});
    Step();
    EXPECT_EQ(log, (Strings{"C.enter", "C.exit", "D.enter", "D.exit"}));
}

TEST_F(EventSystemTest, ScrollGoesToTheObjectUnderThePointer) {
    auto* list = Element("list", {0, 0, 100, 100});
    auto* scroll = list->AddComponent<testsupport::ScrollRecorder>(log, "list");
    // Lies on top of the list at (10, 10) but has no scroll handler, so the event bubbles to its
    // parent.
    Element("row", {0, 0, 100, 20}, list);
    input.InjectMouseMove({10, 10});
    input.InjectScroll({0, -3});
    Step();
    // Nothing lies at x 300, so this scroll is dropped. The list's recorder still holds the delta
    // (0, -3) of the first.
    input.InjectMouseMove({300, 10});
    input.InjectScroll({0, 1});
    Step();
    EXPECT_EQ(log, (Strings{"list.scroll"}));
    EXPECT_EQ(scroll->last.scrollDelta, (Vector2{0, -3}));
}

TEST_F(EventSystemTest, SelectionGetsItsEventsAndAPressElsewhereClearsIt) {
    auto* field = Element("field", {0, 0, 100, 100});
    auto* sel = field->AddComponent<testsupport::SelectRecorder>(log, "field");
    events.SetSelectedGameObject(field);
    // On for exactly one step, which accounts for the single "update-selected" line. The later
    // steps would otherwise add more.
    sel->noteUpdates = true;
    Step();
    sel->noteUpdates = false;
    input.InjectKeyDown("left");
    Step();
    // Released as the next key goes down, so the left key is not still held in the frames that
    // test submit and cancel.
    input.InjectKeyUp("left");
    input.InjectKeyDown("return");
    Step();
    input.InjectKeyUp("return");
    input.InjectKeyDown("escape");
    Step();
    EXPECT_EQ(sel->lastMove, engine::AxisEventData::MoveDirection::Left);
    // No element lies at (500, 500), and a press on empty space is enough to clear the selection.
    Tap({500, 500});
    EXPECT_EQ(log, (Strings{"field.select", "field.update-selected", "field.move", "field.submit", "field.cancel",
                            "field.deselect"}));
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ABlockedPointerCancelsThePressWithoutClickOrDrop) {
    bool adShown = false;
    // The lambda reads the local flag by reference, so changing adShown blocks or frees the
    // pointer without registering again.
    input.AddPointerBlocker([&] { return adShown; });
    auto* item = Element("item", {0, 0, 100, 100});
    item->AddComponent<testsupport::PressRecorder>(log, "item");
    item->AddComponent<testsupport::DragRecorder>(log, "item");
    item->AddComponent<testsupport::HoverRecorder>(log, "item");
    auto* slot = Element("slot", {200, 0, 100, 100});
    slot->AddComponent<testsupport::DropRecorder>(log, "slot");

    Press({50, 50});
    MoveTo({250, 50});
    // Set while the drag is over the slot. A normal release here would give a drop, so its absence
    // shows that the press was cancelled rather than finished. The tap that follows while blocked
    // adds nothing.
    adShown = true;
    Release({250, 50});
    Tap({50, 50});
    // The pointer left the item while dragging; the ad then cancels the press: up and end-drag, no drop.
    EXPECT_EQ(log, (Strings{"item.enter", "item.down", "item.init-drag", "item.exit", "item.begin-drag", "item.drag",
                            "item.up", "item.end-drag"}));
    log.clear();
    adShown = false;
    // A full enter, down, up and click again: the cancelled press left no state behind that could
    // spoil the next one. No drag begins because the pointer doesn't move.
    Tap({50, 50});
    EXPECT_EQ(log, (Strings{"item.enter", "item.down", "item.init-drag", "item.up", "item.click"}));
}

TEST_F(EventSystemTest, ADestroyedPressTargetIsSafeAndGetsNothingMore) {
    auto* item = Element("item", {0, 0, 100, 100});
    item->AddComponent<testsupport::PressRecorder>(log, "item");
    Press({10, 10});
    // Destroyed between press and release. The release is at the same spot, where a living item
    // would get both up and click.
    engine::Object::DestroyImmediate(item);
    Release({10, 10});
    EXPECT_EQ(log, (Strings{"item.down"}));
}

// Destroys its own object at once from one pointer event (a balloon that pops on touch), logging the
// events it saw.
class SelfDestroyer : public testsupport::Recorder,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    // onEvent must match one of the names passed to Handle() below, for example "down". Any other
    // text means the object never destroys itself.
    SelfDestroyer(Strings& log, std::string label, std::string onEvent)
        : Recorder(log, std::move(label)), onEvent_(std::move(onEvent)) {}
    void OnPointerEnter(engine::PointerEventData&) override { Handle("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Handle("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Handle("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Handle("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Handle("click"); }

private:
    void Handle(const char* event) {
        Note(event);
        // Has to be the last step: the object owns this component, so after the call no member may
        // be touched. That is also why the event is logged first.
        if (onEvent_ == event) engine::Object::DestroyImmediate(GetGameObject());
    }
    std::string onEvent_;
};

// Declared ahead because the two types need each other: the case holds a function that takes the
// fixture, and the fixture takes the case as its parameter type.
class SelfDestroyTest;

struct SelfDestroyCase {
    const char* name;
    const char* onEvent;
    std::function<void(SelfDestroyTest&)> gesture;
    Strings itemEvents;
};

// Makes the gestures public, since the lambdas in the case table call them from outside the class.
class SelfDestroyTest : public EventSystemTest, public ::testing::WithParamInterface<SelfDestroyCase> {
public:
    using EventSystemTest::MoveTo;
    using EventSystemTest::Press;
    using EventSystemTest::Release;
};

TEST_P(SelfDestroyTest, AnElementDestroyedAtOnceByItsOwnEventGetsNothingMore) {
    auto* panel = Element("panel", {0, 0, 200, 200});
    panel->AddComponent<testsupport::HoverRecorder>(log, "panel");
    // A Ref turns false when its object is destroyed, so it can be tested after the gesture, when
    // a raw pointer would dangle.
    engine::Ref<GameObject> item = Element("item", {0, 0, 100, 100}, panel);
    item->AddComponent<SelfDestroyer>(log, "item", GetParam().onEvent);
    GetParam().gesture(*this);
    EXPECT_FALSE(item);
    Strings itemEvents;
    // Keeps the item's lines only. The panel gets hover events too, and how many depends on the
    // gesture.
    std::copy_if(log.begin(), log.end(), std::back_inserter(itemEvents),
                 [](const std::string& line) { return line.starts_with("item."); });
    EXPECT_EQ(itemEvents, GetParam().itemEvents);
    // The walk up the hierarchy went on past the destroyed element.
    EXPECT_NE(std::find(log.begin(), log.end(), "panel.enter"), log.end());
}

// Every expected list ends with the event that destroyed the item, even where the gesture goes on.
// In OnDown the release still follows, but no up or click is logged. In OnExitToItsParent the
// pointer goes to (150, 150), outside the item's 100 pixels but inside the panel's 200.
INSTANTIATE_TEST_SUITE_P(Events, SelfDestroyTest,
                         ::testing::Values(SelfDestroyCase{"OnEnter",
                                                           "enter",
                                                           [](SelfDestroyTest& t) {
                                                               t.MoveTo({10, 10});
                                                           },
                                                           {"item.enter"}},
                                           SelfDestroyCase{"OnExitToItsParent",
                                                           "exit",
                                                           [](SelfDestroyTest& t) {
                                                               t.MoveTo({10, 10});
                                                               t.MoveTo({150, 150});
                                                           },
                                                           {"item.enter", "item.exit"}},
                                           SelfDestroyCase{"OnDown",
                                                           "down",
                                                           [](SelfDestroyTest& t) {
                                                               t.Press({10, 10});
                                                               t.Release({10, 10});
                                                           },
                                                           {"item.enter", "item.down"}},
                                           SelfDestroyCase{"OnUp",
                                                           "up",
                                                           [](SelfDestroyTest& t) {
                                                               t.Press({10, 10});
                                                               t.Release({10, 10});
                                                           },
                                                           {"item.enter", "item.down", "item.up"}},
                                           SelfDestroyCase{"OnClick",
                                                           "click",
                                                           [](SelfDestroyTest& t) {
                                                               t.Press({10, 10});
                                                               t.Release({10, 10});
                                                           },
                                                           {"item.enter", "item.down", "item.up", "item.click"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, DisabledEventSystemSendsNothing) {
    auto* item = Element("item", {0, 0, 100, 100});
    item->AddComponent<testsupport::PressRecorder>(log, "item");
    // The input is still injected. It is the event system that must not pass it on, not even as a
    // down.
    events.SetEnabled(false);
    Tap({10, 10});
    EXPECT_TRUE(log.empty());
}

}  // namespace
