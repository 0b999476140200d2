/*
 * Checks templates, which are builder functions registered under a path: each Instantiate makes a
 * fresh object tree that wakes under its real parent with its fields set. Resources finds the path
 * and returns a handle, and objects are built only when that handle is instantiated. SetUp
 * registers one template whose recorder writes to the fixture's journal. Missing paths and async
 * requests are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::TemplateRegistry;
using testsupport::HookRecorder;

// Notes the parent it sits under when it wakes.
class ParentProbe : public engine::Component {
public:
    std::string parentInAwake = "(none)";

protected:
    // Awake runs once, so a parent set only after waking would leave "(none)" here or the name of
    // a temporary holder.
    void Awake() override {
        if (auto* parent = GetTransform()->Parent()) parentInAwake = parent->Name();
    }
};

class TemplateTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        TemplateRegistry::Register("Popups/Toast", [this](engine::Transform* parent) {
            auto* root = GameObject::Create("Toast", parent);
            // The root stays inactive until everything is in place, which holds back Awake until
            // value is 12 and the Label child exists.
            root->SetActive(false);
            root->GetTransform()->SetLocalPosition({5, 0, 0});
            auto* recorder = root->AddComponent<HookRecorder>(journal, "toast");
            recorder->recordUpdates = false;
            recorder->value = 12;
            root->AddComponent<ParentProbe>();
            GameObject::Create("Label", root->GetTransform());
            root->SetActive(true);
            return root;
        });
    }
    // The registered builder holds this and the registry is static, so the entry must not outlast
    // the fixture.
    void TearDown() override { TemplateRegistry::Unregister("Popups/Toast"); }

    std::vector<std::string> journal;
};

TEST_F(TemplateTest, ALoadedTemplateBuildsAFreshCopyUnderTheParentEachTime) {
    auto canvas = GameObject::Create("Canvas");
    auto toast = Resources::Load("Popups/Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->Path(), "Popups/Toast");

    // The free function and the handle's own method are used once each, and both must give the
    // same kind of copy.
    GameObject* first = engine::Instantiate(toast, canvas->GetTransform());
    GameObject* second = toast->Instantiate(canvas->GetTransform());

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(canvas->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(first->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(first->GetTransform()->LocalPosition(), engine::Vector3(5, 0, 0)) << "layout local to the parent";
    EXPECT_EQ(first->GetComponent<HookRecorder>()->valueSeenInAwake, 12) << "fields are set before Awake";
    EXPECT_NE(first->GetTransform()->Find("Label"), nullptr);
    // Each copy wakes fully before the next is built. No Start appears because no frame has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"toast.Awake", "toast.OnEnable", "toast.Awake", "toast.OnEnable"}));
}

TEST_F(TemplateTest, KeepingWorldPlacementStillWakesTheCopyUnderItsRealParent) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->GetTransform()->SetLocalPosition({100, 0, 0});
    const std::size_t before = world.ObjectCount();
    // With true, the template's position counts as a world position: x stays 5 under a canvas at
    // 100, where a local placement would give 105.
    GameObject* toast = Resources::Load("Popups/Toast")->Instantiate(canvas->GetTransform(), true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(toast->GetComponent<ParentProbe>()->parentInAwake, "Canvas");
    EXPECT_EQ(toast->GetTransform()->Position(), engine::Vector3(5, 0, 0))
        << "the template's placement is kept in the world";
    // The two new objects are Toast and its Label.
    EXPECT_EQ(world.ObjectCount(), before + 2) << "no building holder is left behind";
}

TEST_F(TemplateTest, AMissingPathAnswersEmptyWithOneLogLine) {
    testsupport::LogCapture log;
    auto missing = Resources::Load("Popups/Nothing");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(engine::Instantiate(missing), nullptr);
    // Load logs one line for the unknown path, and instantiating the empty handle logs the other.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Popups/Nothing"));
}

TEST_F(TemplateTest, AnAsyncLoadIsDoneOnTheNextFrame) {
    auto request = Resources::LoadAsync("Popups/Toast");
    auto missing = Resources::LoadAsync("Popups/Nothing");
    EXPECT_FALSE(request->IsDone());
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f);
    {
        testsupport::LogCapture log;
        Step();
        // The missing path is reported in the frame that completes the requests, and the valid one
        // logs nothing.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    ASSERT_NE(request->Asset(), nullptr);
    EXPECT_EQ(request->Asset()->Path(), "Popups/Toast");
    // A request for a missing path still finishes, so callers must check Asset for null as well as
    // IsDone.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
    Step();  // the one-shot hooks are gone: nothing runs twice
    EXPECT_TRUE(request->IsDone());
}

}  // namespace
