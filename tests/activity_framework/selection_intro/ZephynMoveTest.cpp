/*
 * Checks the intro of a selection panel, in which the choices grow from scale 0 to 1 one after
 * another, each with a burst of confetti. Bursts appear as children of the panel, so the tests
 * move time forward, read the scales and count those children.
 */
#include "activity_framework/selection_intro/ZephynMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

class ZephynMoveTest : public testsupport::FoundationTest {
public:
    // A selection panel with `count` choices and the confetti object, opened as the scene `name`.
    void Open(const std::string& name, int count) {
        engine::SceneRegistry::Register(name, [this, count] {
            engine::GameObject* root = engine::GameObject::Create("Scene");
            root->SetActive(false);
            // The original hangs under the root and not under the panel, so it is never counted as
            // a burst.
            engine::GameObject::Create(ZephynMove::kConfettiName, root->GetTransform());
            panel = engine::GameObject::Create("Selection", root->GetTransform());
            // The builder runs again when a test opens a second scene, and the old choices must
            // not stay in the list.
            choices.clear();
            for (int n = 0; n < count; ++n) {
                choices.push_back(engine::GameObject::Create("Choice" + std::to_string(n), panel->GetTransform()));
            }
            intro = panel->AddComponent<ZephynMove>();
            intro->MoveAnimatingObjects = choices;
            intro->DelayForGameNarrationAudio = 1.0f;
            intro->Tittle = engine::AudioClip::Empty("Title");
            root->SetActive(true);
        });
        world.Service<engine::SceneManager>().LoadScene(name);
        Step();
    }
    float ScaleOf(int n) const { return choices[static_cast<std::size_t>(n)]->GetTransform()->LocalScale().x; }
    // Searching backwards from position 0 matches the start of the name only, so a copy with
    // something added to its name still counts.
    int Bursts() const {
        int bursts = 0;
        for (const engine::Transform* child : panel->GetTransform()->Children())
            if (child->GetGameObject()->Name().rfind(ZephynMove::kConfettiName, 0) == 0) ++bursts;
        return bursts;
    }

    engine::Ref<engine::GameObject> panel;
    engine::Ref<ZephynMove> intro;
    std::vector<engine::Ref<engine::GameObject>> choices;
};

TEST_F(ZephynMoveTest, ChoicesPopInFourTenthsOfASecondApartWithAConfettiBurstEach) {
    Open("FixtureSelection", 5);
    Step();
    EXPECT_TRUE(MerrowinAudioController::HopscapeTittleaudioIsPlayed);
    // Choice n begins at about 0.4 times n seconds: choice 3 at 1.2 s and choice 4 at 1.6 s. At
    // 1.55 s the last one is therefore still at 0. Only three bursts exist, since a burst comes
    // some time after its choice begins.
    Seconds(1.55);
    EXPECT_GT(ScaleOf(3), 0.0f);
    EXPECT_EQ(ScaleOf(4), 0.0f);
    EXPECT_EQ(Bursts(), 3);
    // Now at 1.7 s, just past the start of choice 4.
    Seconds(0.15);
    EXPECT_NE(ScaleOf(4), 0.0f);
    Seconds(1.5);
    EXPECT_EQ(Bursts(), 5);
    for (int n = 0; n < 5; ++n) EXPECT_FLOAT_EQ(ScaleOf(n), 1.0f) << n;
    for (const engine::Transform* child : panel->GetTransform()->Children()) {
        if (child->GetGameObject()->Name().rfind(ZephynMove::kConfettiName, 0) == 0) {
            EXPECT_FLOAT_EQ(child->LocalScale().x, ZephynMove::kConfettiScale);
        }
    }
}

TEST_F(ZephynMoveTest, TheJuicerBurstsBiggerAndAnEmptyPanelOnlyWaits) {
    Open("JuicerMain", 1);
    Seconds(0.5);
    // Asserted first, because without a burst the loop below would check nothing and pass.
    ASSERT_EQ(Bursts(), 1);
    for (const engine::Transform* child : panel->GetTransform()->Children()) {
        if (child->GetGameObject()->Name().rfind(ZephynMove::kConfettiName, 0) == 0) {
            EXPECT_FLOAT_EQ(child->LocalScale().x, ZephynMove::kJuicerConfettiScale);
        }
    }
    // Opening again points panel at the new, empty one, so the burst of the first scene is not
    // counted.
    Open("FixtureSelection", 0);
    Seconds(2);
    EXPECT_EQ(Bursts(), 0);
}

}  // namespace
