/*
 * Checks how an overlay singleton finds or makes its one instance. Instance() takes an overlay
 * already in the scene if there is one, else builds it from the registered template, or bare when
 * there is no template; an overlay under the container then survives scene loads. Two small
 * overlay types give the base class its settings as static constants, one moved under the
 * container when found and one left in place. The count of template builds tells a made overlay
 * from a found one.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace {

class TestOverlay : public OverlaySingleton<TestOverlay> {
public:
    static constexpr const char* kContainerName = "TestContainer";
    static constexpr const char* kTemplatePath = "TestOverlay";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";
    int CriticalLayerSortingOrder = 1000;
};

// Stays where it was found, as the splash loader does.
class PlacedOverlay : public OverlaySingleton<PlacedOverlay> {
public:
    static constexpr const char* kContainerName = "TestContainer";
    static constexpr const char* kTemplatePath = "PlacedOverlay";
    // Makes Instance() leave a found overlay under its own parent.
    static constexpr bool kPlaceOnlyWhenMade = true;
};

template <class T>
engine::GameObject* BuildOverlay(engine::Transform* parent) {
    // Created inactive and activated last, so the canvas is in place by the time the overlay
    // wakes.
    engine::GameObject* root = engine::RectTransform::CreateObject("Overlay", parent, false);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<T>();
    root->SetActive(true);
    return root;
}

class OverlaySingletonTest : public testsupport::WorldTest {
public:
    OverlaySingletonTest() {
        engine::Log::SetAppLogEnabled(true);
        // PlacedOverlay gets no template here, which the missing-template test relies on.
        engine::TemplateRegistry::Register(TestOverlay::kTemplatePath, [this](engine::Transform* parent) {
            ++built;
            return BuildOverlay<TestOverlay>(parent);
        });
        for (const char* name : {"One", "Two"}) engine::SceneRegistry::Register(name, [] {});
        Enter("One");
    }
    void Enter(const char* scene) {
        scenes.LoadScene(scene);
        Step();
    }

    int built = 0;
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
};

TEST_F(OverlaySingletonTest, IsMadeOnceFromItsTemplateAndSurvivesSceneLoads) {
    TestOverlay* overlay = TestOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetGameObject()->Name(), "TestOverlay");
    EXPECT_EQ(overlay->GetTransform()->Parent()->GetGameObject()->Name(), "TestContainer");
    // The order comes from CriticalLayerSortingOrder in the test type.
    EXPECT_EQ(overlay->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 1000);
    Enter("Two");
    Enter("One");
    EXPECT_EQ(TestOverlay::Instance(), overlay);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TestOverlay>(true).size(), 1u);
}

TEST_F(OverlaySingletonTest, AnInstanceFoundInTheSceneIsMovedUnderTheContainer) {
    engine::GameObject* placed = BuildOverlay<TestOverlay>(nullptr);
    TestOverlay* overlay = TestOverlay::Instance();
    EXPECT_EQ(overlay->GetGameObject(), placed);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(overlay->GetTransform()->Parent()->GetGameObject()->Name(), "TestContainer");
    // An overlay that began as a scene object outlives the scene once it is under the container.
    Enter("Two");
    EXPECT_EQ(TestOverlay::Instance(), overlay);
}

TEST_F(OverlaySingletonTest, AnOverlayThatStaysWhereFoundIsOnlyPlacedWhenMade) {
    engine::GameObject* placed = BuildOverlay<PlacedOverlay>(nullptr);
    EXPECT_EQ(PlacedOverlay::Instance()->GetGameObject(), placed);
    EXPECT_EQ(placed->GetTransform()->Parent(), nullptr);
}

TEST_F(OverlaySingletonTest, ALaterOneDestroysItselfAsADuplicate) {
    TestOverlay* overlay = TestOverlay::Instance();
    BuildOverlay<TestOverlay>(nullptr);
    EXPECT_TRUE(log.Contains("Deleting duplicate"));
    // The log line comes while the copy is being built, but the count waits a step for the object
    // itself to go.
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TestOverlay>(true).size(), 1u);
    EXPECT_EQ(TestOverlay::Instance(), overlay);
}

TEST_F(OverlaySingletonTest, AMissingTemplateGivesOneLogLineAndABareHiddenOverlay) {
    // Cleared so that the size check below counts the lines of this one call.
    log.Clear();
    PlacedOverlay* overlay = PlacedOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(log.Contains("\"PlacedOverlay\" is not registered"));
    EXPECT_EQ(log.Lines().size(), 1u);
    // Twenty steps give the panel time to come up if anything were going to show it.
    Step(20);
    EXPECT_FALSE(overlay->IsPanelActive);
    EXPECT_EQ(PlacedOverlay::Instance(), overlay);
}

TEST_F(OverlaySingletonTest, AnOverlayLostWithItsContainerIsMadeAgainNotTakenForADuplicate) {
    TestOverlay* overlay = TestOverlay::Instance();
    engine::Object::DestroyImmediate(overlay->GetTransform()->Parent()->GetGameObject());
    TestOverlay* again = TestOverlay::Instance();
    ASSERT_NE(again, nullptr);
    // The step gives a new overlay wrongly taken for a duplicate time to destroy itself, which the
    // next checks would reveal.
    Step();
    EXPECT_EQ(TestOverlay::Instance(), again);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TestOverlay>(true).size(), 1u);
    EXPECT_EQ(built, 2);
}

}  // namespace
