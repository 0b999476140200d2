/*
 * Tests the copying of object trees through Instantiate: fields, hierarchy and active state carry
 * over, references inside the tree are redirected to the copies, and Awake runs only once the copy
 * is complete. MakeOriginal builds a tree whose Links component refers to targets inside and
 * outside it; several tests copy that tree and compare both sides. Small component types supply
 * the other cases, such as one that cannot be copied and one that destroys itself on waking.
 * Instantiating a component copies its whole object and answers the matching component.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::HookRecorder;

// Plain data to copy; differing counts and labels show which object's counter a test has reached.
class Counter : public engine::Component {
public:
    int count = 0;
    std::string label;
};

// A button as the UI builds it: a click event whose handlers were bound when the object was placed.
class TestButton : public engine::Component {
public:
    // A copied event carries copies of its handlers, and the Refs captured in them must be
    // redirected like those held in fields.
    engine::Event<> onClick;
};

// Holds references of every shape a component keeps.
class Links : public engine::Component {
public:
    Ref<GameObject> child;
    Ref<Counter> childCounter;
    Ref<Counter> ownCounter;
    // Its target lies outside the copied tree, so a copy keeps pointing at the same object.
    Ref<GameObject> outside;
    std::vector<Ref<engine::Component>> list;
    // The callable hides a Ref in its capture, so a copy reads its own child only if captured Refs
    // are redirected too.
    std::function<int()> readChild;
};

// The deleted copy constructor is what makes Instantiate leave this component out of a copy.
class NotCopyable : public engine::Component {
public:
    // Declaring a copy constructor, even a deleted one, suppresses the implicit default
    // constructor, which AddComponent without arguments needs.
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

// Checks in its Awake that the copy around it is complete.
class WholenessProbe : public engine::Component {
public:
    Ref<Counter> sibling;
    bool sawChildCounter = false;
    // Starts at -1, and Awake writes -1 again if sibling is empty, so a real count here proves
    // that the Ref was set when Awake ran.
    int siblingCountSeen = -1;

protected:
    void Awake() override {
        // Passing true includes inactive objects, so a missing child is the only reason for the
        // lookup to fail.
        sawChildCounter =
            GetGameObject()->GetComponentInChildren<Counter>(true) != nullptr && GetTransform()->ChildCount() == 1;
        siblingCountSeen = sibling ? sibling->count : -1;
    }
};

class InstantiateTest : public testsupport::WorldTest {
protected:
    // root (Counter 7 "root", Links) -> child (Counter 3 "child") -> grandchild (inactive)
    GameObject* MakeOriginal() {
        root = GameObject::Create("root");
        root->SetTag("Player");
        root->SetLayer(5);
        auto* rootCounter = root->AddComponent<Counter>();
        rootCounter->count = 7;
        rootCounter->label = "root";
        child = GameObject::Create("child", root->GetTransform());
        auto* childCounter = child->AddComponent<Counter>();
        childCounter->count = 3;
        childCounter->label = "child";
        auto* grandchild = GameObject::Create("grandchild", child->GetTransform());
        grandchild->SetActive(false);
        outsider = GameObject::Create("outsider");
        // Links comes last, once each object and counter it refers to exists.
        auto* links = root->AddComponent<Links>();
        links->child = child;
        links->childCounter = childCounter;
        links->ownCounter = rootCounter;
        links->outside = outsider;
        links->list = {Ref<engine::Component>(childCounter), Ref<engine::Component>(outsider->GetTransform())};
        // The Ref is captured by value, so copying the function also copies the handle. The -1
        // marks an expired target and cannot be confused with the child's count of 3.
        links->readChild = [c = Ref<Counter>(childCounter)] { return c ? c->count : -1; };
        return root;
    }

    // These stay null until MakeOriginal runs, so a test must call it before using them.
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* outsider = nullptr;
};

TEST_F(InstantiateTest, CopiesTheWholeHierarchyWithItsFieldsAndFreshIdentities) {
    MakeOriginal();
    GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);

    // Only the top object of the copy gets the suffix; the child below keeps its plain name.
    EXPECT_EQ(copy->Name(), "root(Clone)");
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 7);
    EXPECT_EQ(copy->GetComponent<Counter>()->label, "root");
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(copiedChild->Name(), "child");
    EXPECT_NE(copiedChild, child);
    EXPECT_EQ(copiedChild->GetComponent<Counter>()->label, "child");
    engine::Transform* grandchild = copiedChild->GetTransform()->Find("grandchild");
    ASSERT_NE(grandchild, nullptr);
    EXPECT_FALSE(grandchild->GetGameObject()->ActiveSelf());
    // The original is untouched.
    EXPECT_EQ(root->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(root->Name(), "root");
}

TEST_F(InstantiateTest, RefsIntoTheOriginalPointAtTheCopiesAndOutsideRefsStay) {
    MakeOriginal();
    GameObject* copy = engine::Instantiate(root);
    auto* links = copy->GetComponent<Links>();
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();

    // These three targets belong to the copied tree, so each Ref leads to the counterpart in the
    // copy, while outside keeps its old target.
    EXPECT_EQ(links->child.Get(), copiedChild);
    EXPECT_EQ(links->childCounter.Get(), copiedChild->GetComponent<Counter>());
    EXPECT_EQ(links->ownCounter.Get(), copy->GetComponent<Counter>());
    EXPECT_EQ(links->outside.Get(), outsider);
    ASSERT_EQ(links->list.size(), 2u);
    // The same split holds for Refs inside a vector: element 0 is redirected and element 1 still
    // points at the outsider.
    EXPECT_EQ(links->list[0].Get(), copiedChild->GetComponent<Counter>());
    EXPECT_EQ(links->list[1].Get(), outsider->GetTransform());
    // Writing 42 to the copied counter and reading it back through the copied function proves that
    // the captured Ref moved. A Ref left on the original would give 3.
    copiedChild->GetComponent<Counter>()->count = 42;
    EXPECT_EQ(links->readChild(), 42);
    // The original's own references are not disturbed by the copy.
    EXPECT_EQ(root->GetComponent<Links>()->child.Get(), child);
    EXPECT_EQ(root->GetComponent<Links>()->readChild(), 3);
}

TEST_F(InstantiateTest, ACopiedButtonHandlerCallsTheCopysOwnChild) {
    auto* panel = GameObject::Create("panel");
    auto* icon = GameObject::Create("icon", panel->GetTransform());
    auto* iconCounter = icon->AddComponent<Counter>();
    auto* button = panel->AddComponent<TestButton>();
    button->onClick.Add([target = Ref<Counter>(iconCounter)] { ++target->count; });

    GameObject* copy = engine::Instantiate(panel);
    // The copy's button is pressed first and must raise only the copy's counter; pressing the
    // original's button later must leave the copy at 1.
    copy->GetComponent<TestButton>()->onClick.Invoke();

    auto* copiedCounter = copy->GetTransform()->Find("icon")->GetComponent<Counter>();
    EXPECT_EQ(copiedCounter->count, 1);
    EXPECT_EQ(iconCounter->count, 0);
    button->onClick.Invoke();
    EXPECT_EQ(iconCounter->count, 1);
    EXPECT_EQ(copiedCounter->count, 1);
}

TEST_F(InstantiateTest, AwakeRunsOnlyOnceTheCopyIsWhole) {
    auto* original = GameObject::Create("probe");
    auto* counter = original->AddComponent<Counter>();
    counter->count = 9;
    auto* probe = original->AddComponent<WholenessProbe>();
    probe->sibling = counter;
    auto* childObject = GameObject::Create("child", original->GetTransform());
    childObject->AddComponent<Counter>();

    GameObject* copy = engine::Instantiate(original);
    auto* copiedProbe = copy->GetComponent<WholenessProbe>();
    EXPECT_TRUE(copiedProbe->sawChildCounter);
    // The 9 was read through the copied sibling Ref during Awake, so both the Ref and the
    // counter's value were in place by then.
    EXPECT_EQ(copiedProbe->siblingCountSeen, 9);
    EXPECT_EQ(copiedProbe->sibling.Get(), copy->GetComponent<Counter>());
}

TEST_F(InstantiateTest, TheCopyRunsItsOwnLifecycleInHierarchyOrder) {
    std::vector<std::string> journal;
    auto* original = GameObject::Create("a");
    // With update recording off, the journal holds only lifecycle entries. The copies take over
    // this setting and write to the same journal.
    original->AddComponent<HookRecorder>(journal, "a")->recordUpdates = false;
    auto* disabled = original->AddComponent<HookRecorder>(journal, "off");
    disabled->recordUpdates = false;
    disabled->SetEnabled(false);
    GameObject::Create("b", original->GetTransform())->AddComponent<HookRecorder>(journal, "b")->recordUpdates = false;
    Step();  // the original has started
    // Drops the original's own entries, so that those compared below come from the copies.
    journal.clear();

    GameObject* copy = engine::Instantiate(original);
    // Marks the moment Instantiate returns: Awake and OnEnable must fall before it, while Start
    // waits for the next step.
    journal.push_back("copied");
    Step();

    // The disabled component is copied disabled: awake, but not enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "off.Awake", "b.Awake", "b.OnEnable",
                                                 "copied", "a.Start", "b.Start"}));
    // Index 1 is the recorder named "off", the second one added to the original.
    EXPECT_FALSE(copy->GetComponents<HookRecorder>()[1]->Enabled());
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyThatAwakesWhenActivated) {
    std::vector<std::string> journal;
    auto* original = GameObject::Create("a");
    original->AddComponent<HookRecorder>(journal, "a")->recordUpdates = false;
    original->SetActive(false);
    // Clears whatever the original logged while active or on being switched off, so an empty
    // journal after the copy means that no hook of the copy ran.
    journal.clear();

    GameObject* copy = engine::Instantiate(original);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(InstantiateTest, AComponentTypeWithoutACopyIsLeftOutWithOneLogLine) {
    testsupport::LogCapture log;
    auto* original = GameObject::Create("a");
    original->AddComponent<NotCopyable>();
    original->AddComponent<Counter>()->count = 4;

    GameObject* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 4);
    // A single matcher in ElementsAre demands exactly one line, and that line must name the type
    // left out.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("NotCopyable")));
}

// One row of the placement table: how the copy is requested and the local position it should end
// up with.
struct PlacementCase {
    const char* name;
    bool withParent;
    bool worldPositionStays;
    engine::Vector3 expectedLocal;
};

class InstantiatePlacement : public InstantiateTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(InstantiatePlacement, TheCopySitsUnderTheParentAsItsLastChild) {
    MakeOriginal();
    root->GetTransform()->SetLocalPosition({10, 0, 0});
    child->GetTransform()->SetLocalPosition({1, 2, 0});  // world (11, 2)
    child->GetTransform()->SetLocalScale({2, 2, 1});
    auto* holder = GameObject::Create("holder");
    holder->GetTransform()->SetLocalPosition({100, 0, 0});
    GameObject::Create("existing", holder->GetTransform());
    // Counted after the set-up is finished, so the later difference comes from the copy alone.
    const std::size_t objectsBefore = world.ObjectCount();
    engine::Transform* parent = GetParam().withParent ? holder->GetTransform() : nullptr;

    GameObject* copy = engine::Instantiate(child, parent, GetParam().worldPositionStays);

    EXPECT_EQ(copy->GetTransform()->Parent(), parent);
    if (parent) {
        // The object named "existing" holds index 0, so a copy appended after it gets 1.
        EXPECT_EQ(copy->GetTransform()->GetSiblingIndex(), 1);
    } else {
        EXPECT_EQ(world.RootObjects().back(), copy);
    }
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), GetParam().expectedLocal);
    // Neither root nor holder is scaled, so the local scale is the same in all three cases.
    EXPECT_EQ(copy->GetTransform()->LocalScale(), engine::Vector3(2, 2, 1));
    // The original's parent keeps only its own children; nothing is left behind but the copy.
    EXPECT_EQ(root->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(world.ObjectCount(), objectsBefore + 2);  // child and grandchild
}

// The child sits at local x = 1 under root at x = 10, which is world x = 11. Without a parent the
// copy takes that world position as its local one, even with worldPositionStays false. Under
// holder at x = 100 it either keeps local x = 1, landing at world 101, or keeps world x = 11,
// which needs local 11 - 100 = -89.
INSTANTIATE_TEST_SUITE_P(, InstantiatePlacement,
                         testing::Values(PlacementCase{"NoParent", false, false, {11, 2, 0}},
                                         PlacementCase{"LocalUnderParent", true, false, {1, 2, 0}},
                                         PlacementCase{"WorldUnderParent", true, true, {-89, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstantiateTest, CopyingAComponentAnswersItsCounterpartInTheCopy) {
    MakeOriginal();
    Counter* original = child->GetComponent<Counter>();
    // The template returns the type it was given, so the caller gets the copy's Counter directly
    // and reaches the new object through it.
    Counter* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->label, "child");
    EXPECT_EQ(copy->GetGameObject()->Name(), "child(Clone)");
    EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
}

// Destroys itself at once when it wakes.
class SelfDestroyingOnAwake : public engine::Component {
public:
    // Copied like any other field, so a copy of an armed original is already armed when it wakes.
    bool armed = false;

protected:
    void Awake() override {
        if (armed) engine::Object::DestroyImmediate(this);
    }
};

TEST_F(InstantiateTest, CopyingAComponentWhoseCopyDestroysItselfAtOnceAnswersNothing) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* item = GameObject::Create("item", hidden->GetTransform());
    auto* original = item->AddComponent<SelfDestroyingOnAwake>();  // asleep: its parent is inactive
    original->armed = true;
    // The copy has no parent, so the inactive hidden object no longer holds it asleep. It wakes
    // inside Instantiate, destroys itself, and leaves no component to answer.
    EXPECT_EQ(engine::Instantiate(original), nullptr);
    // Only the component is gone; the object around it survives and is active, so Find can see it.
    GameObject* copied = GameObject::Find("item(Clone)");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetComponent<SelfDestroyingOnAwake>(), nullptr);
    EXPECT_EQ(item->GetComponent<SelfDestroyingOnAwake>(), original);
}

TEST_F(InstantiateTest, AMissingOriginalAnswersNothingWithALogLine) {
    testsupport::LogCapture log;
    // The cast gives the null pointer a type, which selects the object form here and the component
    // form on the next line.
    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(engine::Instantiate(static_cast<const Counter*>(nullptr)), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(InstantiateTest, RefsCopiedOutsideACopyAreNotRemapped) {
    MakeOriginal();
    // Instantiate has returned before a Ref is copied by hand below, so its redirection must have
    // ended with it.
    engine::Instantiate(root);
    // A plain copy after the fact keeps its target.
    Ref<GameObject> again = root->GetComponent<Links>()->child;
    EXPECT_EQ(again.Get(), child);
}

}  // namespace
