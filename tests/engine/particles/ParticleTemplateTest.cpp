/*
 * Registers an effect under a name, spawns it and follows it until its stop action destroys the
 * object. The fixture registers the template before each test and removes it afterwards. Spawned
 * systems play at once, and the tests let the world's frames advance them.
 */
#include "engine/particles/ParticleTemplate.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {
namespace {

class ParticleTemplateTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        ParticleSettings pop;
        pop.duration = 0.5;
        pop.looping = false;
        pop.rateOverTime = 0.0f;
        pop.bursts = {{.time = 0.0, .count = 8}};
        pop.startLifetime = 0.4f;
        pop.startSpeed = 0.0f;
        pop.stopAction = ParticleStopAction::Destroy;
        pop.sortingOrder = 5;
        // The callback receives the root object of the effect and hangs a second system below it,
        // which the spawn test looks up by name.
        ParticleTemplate::Register("Particles/pop", pop, [](GameObject& root) {
            auto* sparks = GameObject::Create("sparks", root.GetTransform());
            sparks->AddComponent<ParticleSystem>()->settings.looping = false;
        });
    }
    // The registry is reached through static calls and is not part of the fixture, so the name is
    // taken out here.
    void TearDown() override { TemplateRegistry::Unregister("Particles/pop"); }
};

TEST_F(ParticleTemplateTest, ASpawnedEffectPlaysWhereItIsPutAndRemovesItselfAtTheEnd) {
    auto* holder = GameObject::Create("holder");
    holder->GetTransform()->SetLocalScale({2, 2, 1});
    ParticleSystem* effect = ParticleTemplate::Spawn("Particles/pop", holder->GetTransform(), {3, 4, 0});
    ASSERT_NE(effect, nullptr);
    // The object is named after the last part of the template's path.
    EXPECT_EQ(effect->GetGameObject()->Name(), "pop");
    EXPECT_EQ(effect->GetTransform()->Parent(), holder->GetTransform());
    // The spawn point is in world space: the holder's scale of 2 does not turn it into (6, 8, 0).
    EXPECT_EQ(effect->GetTransform()->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(effect->settings.sortingOrder, 5);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NE(effect->GetGameObject()->GetTransform()->Find("sparks"), nullptr) << "the template's extension is built";

    Ref<GameObject> alive(effect->GetGameObject());
    bool ended = false;
    effect->onStopped.Add([&] { ended = true; });
    Step(3);
    EXPECT_EQ(effect->ParticleCount(), 8);
    EXPECT_EQ(effect->ParticleWorldPosition(0), Vector3(3, 4, 0)) << "born at the spawn point";
    Step(40);
    // The 0.5 s timeline and the 0.4 s particles have run out, so the object is gone and effect
    // must not be used from here on; only the Ref can still be asked.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(alive);

    // Each spawn is a fresh copy.
    ParticleSystem* again = ParticleTemplate::Spawn("Particles/pop", nullptr, {0, 0, 0});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsPlaying());
}

TEST_F(ParticleTemplateTest, AnUnknownEffectSpawnsNothingWithALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(ParticleTemplate::Spawn("Particles/none", nullptr, {0, 0, 0}), nullptr);
    EXPECT_FALSE(log.Lines().empty());
    // The registered name still loads, so the null above comes from the unknown name and not from
    // an empty registry.
    EXPECT_NE(Resources::Load("Particles/pop"), nullptr);
}

}  // namespace
}  // namespace engine
