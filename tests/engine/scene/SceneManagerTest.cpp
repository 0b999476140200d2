/*
 * Checks when scenes are built, swapped and destroyed. A load request is only noted, and the
 * switch happens at the end of a frame, which Step runs. Registered callbacks build each scene's
 * objects, and the recorders on them write to the same journal as the listeners on the manager's
 * events, so a test can compare the exact order of teardown, waking, events and Start. An async
 * load climbs for kAsyncLoadFrames frames and activates on the one after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookRecorder.h"
#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneRegistry;
using testing::ElementsAre;
using testsupport::HookRecorder;
using Journal = std::vector<std::string>;

class SceneManagerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            // The builder runs later, during the load. Capturing name as a pointer is enough
            // because it points to a string literal.
            SceneRegistry::Register(name, [this, name] { BuildScene(name); });
        }
        scenes().SceneLoaded().Add([this](const Scene& scene, LoadSceneMode mode) {
            // The " +" suffix marks additive loads in the journal.
            journal.push_back(std::string("loaded ") + scene.Name() + (mode == LoadSceneMode::Additive ? " +" : ""));
        });
        scenes().ActiveSceneChanged().Add([this](const Scene& from, const Scene& to) {
            journal.push_back("active " + from.Name() + "->" + to.Name());
        });
    }
    // The registry is static and its builders hold this, so they must be removed before the
    // fixture goes away.
    void TearDown() override {
        for (const char* name : {"Alpha", "Beta", "Gamma"}) SceneRegistry::Unregister(name);
    }

    // Each scene: an inactive root holding one recorder whose placed value Awake must see.
    void BuildScene(const std::string& name) {
        auto* root = GameObject::Create(name + " root");
        // An active object would wake its recorder as soon as it was added, before value is set.
        // Turning the root on last makes Awake see the length of the name, for example 4 for Beta.
        root->SetActive(false);
        auto* recorder = root->AddComponent<HookRecorder>(journal, name);
        // Update entries would put a line in the journal every frame and break the exact
        // comparisons.
        recorder->recordUpdates = false;
        recorder->value = static_cast<int>(name.size());
        root->SetActive(true);
    }

    SceneManager& scenes() { return world.Service<SceneManager>(); }

    // DontDestroyOnLoad gets the component, but it is the whole object that moves to the kept
    // scene. The object must be a root for this to work.
    HookRecorder* Kept() {
        auto* kept = GameObject::Create("kept");
        auto* recorder = kept->AddComponent<HookRecorder>(journal, "kept");
        recorder->recordUpdates = false;
        engine::Object::DontDestroyOnLoad(recorder);
        return recorder;
    }

    Journal journal;
};

TEST_F(SceneManagerTest, ASwitchDestroysTheOldSceneKeepsKeptObjectsAndBuildsTheNewOne) {
    scenes().LoadScene("Alpha");
    Step();
    HookRecorder* kept = Kept();
    // This frame lets the kept recorder's remaining start-up hooks run, so after the clear the
    // journal holds only what the switch causes.
    Step();
    journal.clear();

    scenes().LoadScene("Beta");
    EXPECT_TRUE(journal.empty()) << "the switch waits for the end of the frame";
    Step();
    journal.push_back("next frame");
    Step();

    // The old scene is gone before the new one wakes, the loaded event comes before the active
    // one, and Start waits for the next frame. No entry from the kept recorder appears, so the
    // switch neither disables nor wakes it again.
    EXPECT_THAT(journal, ElementsAre("Alpha.OnDisable", "Alpha.OnDestroy", "Beta.Awake", "Beta.OnEnable", "loaded Beta",
                                     "active Alpha->Beta", "next frame", "Beta.Start"));
    EXPECT_EQ(scenes().ActiveSceneName(), "Beta");
    EXPECT_EQ(GameObject::Find("Alpha root"), nullptr);
    ASSERT_NE(GameObject::Find("Beta root"), nullptr);
    EXPECT_EQ(GameObject::Find("Beta root")->GetComponent<HookRecorder>()->valueSeenInAwake, 4);
    ASSERT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("kept")->GetComponent<HookRecorder>(), kept);
    EXPECT_EQ(kept->GetGameObject()->SceneHandle(), engine::World::kKeptSceneHandle);
}

TEST_F(SceneManagerTest, ChildrenOfKeptObjectsSurviveAndObjectsOfTheFirstSceneDoNot) {
    auto* loose = GameObject::Create("loose");
    auto* looseChild = GameObject::Create("loose child", loose->GetTransform());
    {
        testsupport::LogCapture log;
        engine::Object::DontDestroyOnLoad(looseChild);
        EXPECT_TRUE(log.Contains("root objects only")) << "keeping a child would drag its root along";
    }
    // The flag decides whether the container outlives a switch. The object put under it is never
    // marked as kept itself and survives only through its parent.
    auto* container = scenes().FindOrCreateContainer("PersistantSingletons", true);
    auto* moved = GameObject::Create("moved");
    moved->GetTransform()->SetParent(container->GetTransform());
    EXPECT_EQ(scenes().FindOrCreateContainer("PersistantSingletons", true), container);
    scenes().FindOrCreateContainer("NonPersistantSingletons", false);

    scenes().LoadScene("Alpha");
    Step();

    EXPECT_EQ(GameObject::Find("loose"), nullptr);
    EXPECT_EQ(GameObject::Find("loose child"), nullptr);
    EXPECT_EQ(GameObject::Find("NonPersistantSingletons"), nullptr);
    EXPECT_EQ(GameObject::Find("moved"), moved);
    EXPECT_EQ(GameObject::Find("PersistantSingletons"), container);
    (void)loose;
    // A fresh non-kept container is made in the new scene and belongs to it.
    auto* fresh = scenes().FindOrCreateContainer("NonPersistantSingletons", false);
    EXPECT_EQ(fresh->SceneHandle(), scenes().GetActiveScene().Handle());
}

TEST_F(SceneManagerTest, AsyncProgressClimbsToNinetyPercentAndWaitsWhileActivationIsHeld) {
    auto operation = scenes().LoadSceneAsync("Gamma");
    operation->SetAllowSceneActivation(false);
    std::vector<float> progress;
    // The five extra frames show that progress stops at 0.9 and stays there instead of finishing.
    for (int i = 0; i < SceneManager::kAsyncLoadFrames + 5; ++i) {
        Step();
        progress.push_back(operation->Progress());
    }
    for (int i = 0; i < SceneManager::kAsyncLoadFrames; ++i) {
        // Progress rises by equal steps, so halfway through the frames it stands at 0.45 and
        // reaches 0.9 on the last of them.
        EXPECT_NEAR(progress[static_cast<std::size_t>(i)],
                    0.9f * static_cast<float>(i + 1) / SceneManager::kAsyncLoadFrames, 1e-6);
    }
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(journal.empty()) << "nothing of the scene is built while activation is held";

    operation->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    // The name before the arrow is empty because no named scene was active before this load.
    EXPECT_THAT(journal, ElementsAre("Gamma.Awake", "Gamma.OnEnable", "loaded Gamma", "active ->Gamma"));
    EXPECT_EQ(scenes().ActiveSceneName(), "Gamma");
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAfterAnotherInTheOrderAsked) {
    auto first = scenes().LoadSceneAsync("Alpha");
    auto second = scenes().LoadSceneAsync("Beta");
    // The extra frame is the one that activates the scene. The second load does not advance while
    // the first is running, so its progress is still 0.
    Step(SceneManager::kAsyncLoadFrames + 1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 0.0f);
    Step(SceneManager::kAsyncLoadFrames + 1);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(scenes().ActiveSceneName(), "Beta");
    EXPECT_EQ(scenes().LoadCount(), 2);
}

TEST_F(SceneManagerTest, AnUnknownSceneIsRefusedWithOneLineAndLoadingStaysUsable) {
    testsupport::LogCapture log;
    scenes().LoadScene("Alpha");
    // The name is checked when the load is asked for, not at the switch, so the Alpha request
    // already waiting is left alone.
    scenes().LoadScene("Nowhere");
    auto refused = scenes().LoadSceneAsync("Nowhere either");
    // A refused async load still returns an operation, done and failed at once, so code that waits
    // for IsDone does not wait forever.
    EXPECT_TRUE(refused->IsDone());
    EXPECT_TRUE(refused->Failed());
    Step();
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(scenes().ActiveSceneName(), "Alpha") << "the refused name did not replace the pending load";

    scenes().LoadScene("Beta");
    Step();
    EXPECT_EQ(scenes().ActiveSceneName(), "Beta");
}

TEST_F(SceneManagerTest, AnAdditiveLoadBuildsBesideTheActiveSceneUntilTheNextSingleLoad) {
    scenes().LoadScene("Alpha");
    Step();
    scenes().LoadScene("Beta", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(scenes().ActiveSceneName(), "Alpha");
    EXPECT_NE(GameObject::Find("Alpha root"), nullptr);
    ASSERT_NE(GameObject::Find("Beta root"), nullptr);
    EXPECT_NE(GameObject::Find("Beta root")->SceneHandle(), scenes().GetActiveScene().Handle());
    EXPECT_EQ(scenes().LoadedScenes().size(), 2u);
    // An active scene change would have been written after the loaded entry, so finding that entry
    // last shows there was none.
    EXPECT_EQ(journal.back(), "loaded Beta +") << "an additive load does not change the active scene";

    scenes().LoadScene("Gamma");
    Step();
    // A single load clears every scene loaded so far, the additive one included.
    EXPECT_EQ(GameObject::Find("Alpha root"), nullptr);
    EXPECT_EQ(GameObject::Find("Beta root"), nullptr);
    EXPECT_EQ(scenes().LoadedScenes().size(), 1u);
}

TEST_F(SceneManagerTest, ALoadAskedForWhileOneIsReportedHappensAtTheNextFrameEnd) {
    scenes().SceneLoaded().Add([this](const Scene& scene, LoadSceneMode) {
        // The request comes from inside the switch to Alpha, which still finishes in this frame,
        // and Beta follows in the next. The name check keeps Beta's own event from asking again.
        if (scene.Name() == "Alpha") scenes().LoadScene("Beta");
    });
    scenes().LoadScene("Alpha");
    Step();
    EXPECT_EQ(scenes().ActiveSceneName(), "Alpha");
    Step();
    EXPECT_EQ(scenes().ActiveSceneName(), "Beta");
}

TEST_F(SceneManagerTest, RootsOfTheActiveSceneAndTheTimeSinceItLoaded) {
    // Half a second passes before the load, so a clock counting from the start of the world would
    // give a different answer. The 60 frames after it make 1.0 second.
    Step(30);
    scenes().LoadScene("Alpha");
    Step();
    Step(60);
    EXPECT_NEAR(scenes().TimeSinceLevelLoad(), 1.0, 1e-9);
    const auto roots = scenes().GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Alpha root");
}

TEST_F(SceneManagerTest, EachCompletedLoadWritesOneRunReportLineWithTheSimulatedTime) {
    testsupport::LogCapture log;
    scenes().LoadScene("Alpha");
    Step();
    // Reporting starts only after Alpha has loaded, so Alpha writes no line. The frames add up to
    // 1 + 28 + 1 = 30, which at 60 per second is the 0.50 in the report.
    engine::Log::SetRunReportEnabled(true);
    Step(28);
    scenes().LoadScene("Beta");
    Step();  // frame 30: half a second in
    // The setting is static and would otherwise stay on after this test.
    engine::Log::SetRunReportEnabled(false);
    EXPECT_THAT(log.Lines(), ElementsAre("[scene] Beta t=0.50"));
}

}  // namespace
