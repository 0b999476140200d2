// The learning games' tagged effects: first tag wins, unknown tags emit nothing, one-shot effects go
// once played, lasting ones stay at double size.
#include "learning_games/shell/ParticleManagers.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTemplate.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

// Builds two short non-looping effects and an emitter with three tagged entries, two of which
// share the tag "bubble". One-shot effects go under a separate world object and lasting ones under
// the emitter itself, so the tests can tell them apart by parent.
class ParticleManagersTest : public testsupport::WorldTest {
protected:
    ParticleManagersTest() {
        engine::ParticleSettings quick;
        quick.duration = 0.5;
        quick.looping = false;
        engine::ParticleTemplate::Register("Effects/QuickBubble", quick);
        // Copied from the quick settings, so it does not loop either; 3 s against 0.5 s makes it
        // visible which entry a tag picked.
        engine::ParticleSettings slow = quick;
        slow.duration = 3.0;
        engine::ParticleTemplate::Register("Effects/SlowBubble", slow);

        auto* holder = engine::GameObject::Create("Particles");
        emitter = holder->AddComponent<ParticleManagers>();
        world_ = engine::GameObject::Create("WorldEffects");
        emitter->parent = world_->GetTransform();
        // The order matters: "bubble" matches the first two entries, and the tests expect the
        // quick one to win.
        emitter->Particles = {{engine::TemplateRegistry::Find("Effects/QuickBubble"), "bubble", false},
                              {engine::TemplateRegistry::Find("Effects/SlowBubble"), "bubble", false},
                              {engine::TemplateRegistry::Find("Effects/SlowBubble"), "starburst", false}};
    }
    // The cached instance is static and would otherwise outlast this test's world.
    ~ParticleManagersTest() override { ParticleManagers::SetInstance(nullptr); }

    ParticleManagers* emitter = nullptr;
    engine::GameObject* world_ = nullptr;
};

TEST_F(ParticleManagersTest, AOneShotEffectGoesOnceItsFirstMatchHasPlayed) {
    // A Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would dangle there. The third argument is the scale, read back below as 150.
    engine::Ref<engine::GameObject> effect(emitter->EmitParticle("bubble", {2, 1, 0}, 150));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform()->Parent(), world_->GetTransform());
    EXPECT_FLOAT_EQ(effect->GetTransform()->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(effect->GetTransform()->LocalScale().x, 150.0f);
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->IsPlaying());
    Seconds(0.4);
    EXPECT_TRUE(effect) << "the first \"bubble\" lasts 0.5 s, not the second's 3 s";
    // 0.4 + 0.2 = 0.6 s, just past the quick effect's 0.5 s and well short of the slow one's 3 s.
    Seconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleManagersTest, AnUnknownTagOrAnEmptyTemplateEmitsNothing) {
    // This entry's tag matches but it has no template, so the lookup succeeds and there is still
    // nothing to emit.
    emitter->Particles.push_back({nullptr, "music", false});
    EXPECT_EQ(emitter->EmitParticle("Bubble", {0, 0, 0}, 1), nullptr) << "tags are case-sensitive";
    EXPECT_EQ(emitter->EmitParticle("music", {0, 0, 0}, 1), nullptr);
    EXPECT_EQ(emitter->EmitParticle("BombSmoke", {0, 0, 0}), nullptr);
    EXPECT_EQ(emitter->GetParticleSytem("BombSmoke"), nullptr);
}

TEST_F(ParticleManagersTest, LastingEffectsStayAtDoubleSizeUnderTheEmitter) {
    // The unknown tag in the middle is skipped and does not stop the list: three tags give two
    // children.
    emitter->EmitMultipleParticles({"starburst", "nothing", "bubble"}, {1, 1, 0});
    const auto effects = emitter->GetTransform()->ChildCount();
    EXPECT_EQ(effects, 2);
    for (int i = 0; i < effects; ++i) {
        engine::Transform* effect = emitter->GetTransform()->GetChild(i);
        EXPECT_FLOAT_EQ(effect->LocalScale().x, ParticleManagers::kLastingScale);
        EXPECT_FLOAT_EQ(effect->Position().y, 1.0f);
    }
    // 5 s is longer than both templates play, 0.5 s and 3 s, so effects removed at their end would
    // be gone by now.
    Seconds(5);
    EXPECT_EQ(emitter->GetTransform()->ChildCount(), 2);
}

TEST_F(ParticleManagersTest, TheInstanceIsFoundAgainOnceTheCachedOneIsGone) {
    EXPECT_EQ(ParticleManagers::Instance(), emitter);
    // With the only emitter destroyed, the cached pointer must not be handed out again. The lookup
    // gives null until another scene's emitter exists, then finds that one.
    engine::Object::DestroyImmediate(emitter->GetGameObject());
    EXPECT_EQ(ParticleManagers::Instance(), nullptr);
    auto* next = engine::GameObject::Create("NextScene")->AddComponent<ParticleManagers>();
    EXPECT_EQ(ParticleManagers::Instance(), next);
}

}  // namespace
