/*
 * Pins down when component hooks run, and in what order. HookRecorder components write each hook
 * into a shared journal, test code adds its own marks between them, and the whole list is compared
 * with the expected one. Most sequences are rows of a table run by one parameterised test;
 * behaviour that needs other checks has a test of its own below. Hooks run either inside the call
 * that causes them, as with activation and DestroyImmediate, or when the world is stepped, as with
 * Start, the updates and delayed destruction.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using testsupport::HookRecorder;
using Journal = std::vector<std::string>;

class ComponentTest : public testsupport::WorldTest {
protected:
    // Handed by reference to the recorders, so hooks and the test's own marks end up in one list
    // in the order they happened.
    Journal journal;
};

// A component that runs an action in its Update, once.
class UpdateAction : public engine::Component {
public:
    explicit UpdateAction(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void Update() override {
        // The action is moved out and the member emptied before the call. That makes it run once,
        // and the local copy stays alive even if the action destroys this component.
        if (auto action = std::exchange(action_, nullptr)) action();
    }

private:
    std::function<void()> action_;
};

// A component that runs an action in its OnDestroy.
class DestroyAction : public engine::Component {
public:
    explicit DestroyAction(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnDestroy() override {
        // Emptied before the call because the action may destroy further objects and lead back
        // here; a second entry then finds nothing to run.
        if (auto action = std::exchange(action_, nullptr)) action();
    }

private:
    std::function<void()> action_;
};

// One row of the table: run builds and steps a scene, expected is the full journal afterwards, so
// an extra hook fails as surely as a lacking one.
struct LifecycleCase {
    const char* name;
    std::function<void(ComponentTest&, Journal&)> run;
    Journal expected;
    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

// Each row gets a fresh fixture, so its world and journal start empty.
class ComponentHookTable : public ComponentTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(ComponentHookTable, HooksRunInOrder) {
    GetParam().run(*this, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

std::vector<LifecycleCase> Cases() {
    return {
        {"CreatedActive",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             go->AddComponent<HookRecorder>(j, "a");
             j.push_back("added");
             // The first frame has only 1/60 s on the clock, less than a fixed step of 0.02 s. The
             // second brings it to about 0.033 s, so one FixedUpdate runs there, ahead of Update.
             t.world.StepFrames(2);
         },
         {"a.Awake", "a.OnEnable", "added", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
          "a.LateUpdate"}},
        {"CreatedInactiveThenActivated",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             // Switched off before the component is added; on an active object AddComponent would
             // run Awake at once.
             go->SetActive(false);
             auto* rec = go->AddComponent<HookRecorder>(j, "a");
             rec->recordUpdates = false;
             t.world.Step();
             j.push_back("activate");
             // Awake and OnEnable run inside this call, which is why they stand between the two
             // marks. Start waits for the next step.
             go->SetActive(true);
             j.push_back("activated");
             t.world.Step();
         },
         {"activate", "a.Awake", "a.OnEnable", "activated", "a.Start"}},
        {"ParentDisabledAndEnabled",
         [](ComponentTest& t, Journal& j) {
             auto* parent = engine::GameObject::Create("p");
             auto* child = engine::GameObject::Create("c", parent->GetTransform());
             parent->AddComponent<HookRecorder>(j, "p")->recordUpdates = false;
             child->AddComponent<HookRecorder>(j, "c")->recordUpdates = false;
             t.world.Step();
             // The child keeps its own active flag and is only inactive through its parent, so
             // switching the parent back on enables it again. Awake and Start are not repeated.
             parent->SetActive(false);
             EXPECT_FALSE(child->ActiveInHierarchy());
             EXPECT_TRUE(child->ActiveSelf());
             parent->SetActive(true);
         },
         {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.OnDisable", "c.OnDisable",
          "p.OnEnable", "c.OnEnable"}},
        {"DestroyedDuringUpdateRunsOnUntilEndOfFrame",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             // Added before the recorder, so its Update runs first and the journal shows that
             // a.Update and a.LateUpdate still follow the request.
             go->AddComponent<UpdateAction>([go, &j] {
                 engine::Object::Destroy(go);
                 j.push_back("destroy asked");
             });
             go->AddComponent<HookRecorder>(j, "a");
             // The second frame must add nothing, since the object went at the end of the first.
             t.world.StepFrames(2);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "destroy asked", "a.Update", "a.LateUpdate", "a.OnDisable",
          "a.OnDestroy"}},
        {"ComponentAddedDuringUpdateStartsNextFrame",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             go->AddComponent<UpdateAction>([go, &j] {
                 // Awake and OnEnable run inside AddComponent, before the mark. Start waits for
                 // the next frame, where it comes ahead of that frame's FixedUpdate.
                 go->AddComponent<HookRecorder>(j, "late");
                 j.push_back("added");
             });
             t.world.StepFrames(2);
         },
         {"late.Awake", "late.OnEnable", "added", "late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}},
        {"DisabledComponentSkipsStartUntilEnabled",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             auto* rec = go->AddComponent<HookRecorder>(j, "a");
             rec->recordUpdates = false;
             // Disabled before its first frame: three frames pass without Start, which then runs
             // once, in the first step after enabling.
             rec->SetEnabled(false);
             t.world.StepFrames(3);
             rec->SetEnabled(true);
             t.world.Step();
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}},
        {"DestroyImmediateRunsHooksAtOnce",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             go->AddComponent<HookRecorder>(j, "a")->recordUpdates = false;
             t.world.Step();
             engine::Object::DestroyImmediate(go);
             j.push_back("returned");
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy", "returned"}},
        {"ChildDestroyHookDestroyingItsParentAtOnce",
         [](ComponentTest& t, Journal& j) {
             auto* parent = engine::GameObject::Create("p");
             parent->AddComponent<HookRecorder>(j, "p")->recordUpdates = false;
             auto* child = engine::GameObject::Create("c", parent->GetTransform());
             // A raw pointer would dangle once the hook has destroyed the parent; the handle can
             // be asked afterwards.
             engine::Ref<engine::GameObject> parentRef(parent);
             child->AddComponent<DestroyAction>([parentRef] { engine::Object::DestroyImmediate(parentRef.Get()); });
             t.world.Step();
             // The child's OnDestroy destroys the parent, which still holds the child being
             // destroyed. Each object must be torn down once, and the extra step afterwards would
             // show anything left over.
             engine::Object::DestroyImmediate(child);
             j.push_back(parentRef ? "parent kept" : "parent gone");
             t.world.Step();
         },
         {"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnDestroy", "parent gone"}},
        {"ObjectMadeUnderADyingObjectByItsHookGoesWithItsHooks",
         [](ComponentTest& t, Journal& j) {
             auto* parent = engine::GameObject::Create("p");
             parent->AddComponent<DestroyAction>([parent, &j] {
                 // The parent is already being destroyed when it gains this child. The newcomer is
                 // woken and destroyed within the same call, so it never reaches Start.
                 auto* late = engine::GameObject::Create("late", parent->GetTransform());
                 late->AddComponent<HookRecorder>(j, "late")->recordUpdates = false;
             });
             engine::Object::DestroyImmediate(parent);
             j.push_back("returned");
             t.world.Step();
             EXPECT_EQ(t.world.ObjectCount(), 0u);
         },
         {"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy", "returned"}},
        {"NeverActivatedObjectGetsNoDestroyHook",
         [](ComponentTest& t, Journal& j) {
             auto* go = engine::GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<HookRecorder>(j, "a");
             // Awake never ran, so there is nothing for OnDestroy to undo and the journal holds
             // only the mark.
             engine::Object::Destroy(go);
             t.world.Step();
             j.push_back("done");
         },
         {"done"}},
    };
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lifecycle, ComponentHookTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentTest, BuilderSetsFieldsBeforeActivationSoAwakeSeesThem) {
    auto* root = engine::GameObject::Create("SceneRoot");
    root->SetActive(false);
    auto* child = engine::GameObject::Create("child", root->GetTransform());
    auto* rec = child->AddComponent<HookRecorder>(journal, "c");
    // Set after AddComponent returns and still in time for Awake, because the inactive root holds
    // Awake back.
    rec->value = 42;
    EXPECT_TRUE(journal.empty());
    root->SetActive(true);
    EXPECT_EQ(rec->valueSeenInAwake, 42);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
}

TEST_F(ComponentTest, DestroyingAComponentLeavesItsObject) {
    auto* go = engine::GameObject::Create("a");
    auto* rec = go->AddComponent<HookRecorder>(journal, "a");
    rec->recordUpdates = false;
    engine::Object::Destroy(rec);
    EXPECT_EQ(go->GetComponent<HookRecorder>(), rec);  // still there until the end of the frame
    Step();
    EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("a"), go);
    // Destruction was asked for before the first frame, yet Start still runs in that frame because
    // the component lives until its end.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ComponentTest, DelayedDestroyWaitsItsTime) {
    auto* go = engine::GameObject::Create("a");
    engine::Ref<engine::GameObject> ref(go);
    engine::Object::Destroy(go, 1.0);
    // 59 frames are about 0.983 s, just short of the delay; the sixtieth reaches 1.0 s.
    Step(59);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(ComponentTest, PauseAndQuitReachActiveComponents) {
    auto* active = engine::GameObject::Create("a");
    active->AddComponent<HookRecorder>(journal, "a")->recordUpdates = false;
    auto* inactive = engine::GameObject::Create("b");
    inactive->SetActive(false);
    inactive->AddComponent<HookRecorder>(journal, "b");
    world.SetPaused(true);
    // Already paused, so no second a.Pause is recorded.
    world.SetPaused(true);
    world.SetPaused(false);
    // Quit comes before the disable and destroy hooks. The inactive object is destroyed too, but
    // none of its hooks run.
    world.Shutdown();
    EXPECT_EQ(journal,
              (Journal{"a.Awake", "a.OnEnable", "a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(ComponentTest, TimeScaleZeroStopsFixedStepsButNotUpdates) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<HookRecorder>(journal, "a");
    Step();
    world.GetClock().SetTimeScale(0);
    // Drops the entries of the first step, so the counts cover only the ten frames at scale zero.
    journal.clear();
    Step(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 10);
}

TEST_F(ComponentTest, FixedStepsRunAtFiftyHertz) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<HookRecorder>(journal, "a");
    Step(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 50);
}

}  // namespace
