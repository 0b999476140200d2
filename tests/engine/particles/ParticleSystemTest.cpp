/*
 * Steps particle systems by hand and compares emission, lifetime, motion, looping, stopping and
 * drawing with numbers worked out from the settings. Most tests take the short burst effect,
 * change what they care about and let the fixture build a system that starts playing on
 * activation. Particles are born inside Simulate, so a step of zero seconds is used to fire the
 * burst at time 0 without ageing anything. The stop action test runs the world's frames instead of
 * stepping the systems itself.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <climits>

#include "ScreenProbe.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using particletest::kBlack;
using particletest::kGreen;
using particletest::kWhite;

// A one-second effect that throws ten particles at its start, each living half a second.
ParticleSettings Pop() {
    ParticleSettings s;
    s.duration = 1.0;
    s.looping = false;
    s.rateOverTime = 0.0f;
    s.bursts = {{.time = 0.0, .count = 10}};
    s.startLifetime = 0.5f;
    s.startSpeed = 2.0f;
    // A fixed seed repeats the same random picks on every run; the replay test changes it to get
    // different ones.
    s.seed = 7;
    return s;
}

class ParticleSystemTest : public testsupport::WorldTest {
protected:
    ParticleSystem* Make(ParticleSettings settings, Transform* parent = nullptr) {
        auto* object = GameObject::Create("effect", parent);
        // Activation starts playback, so the object is switched off until the component has its
        // settings. Without this the effect would begin with the defaults.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->settings = std::move(settings);
        object->SetActive(true);
        return system;
    }
    static void Run(ParticleSystem* system, double seconds, double step = 0.05) {
        // The small tolerance keeps rounding in the running sum from adding a step: 0.3 s at 0.05
        // is six steps even if t ends a hair below 0.3. A span that is not a multiple of the step
        // runs past its end.
        for (double t = 0; t < seconds - 1e-9; t += step) system->Simulate(step);
    }
};

TEST_F(ParticleSystemTest, PlayEmitsStopLetsParticlesLiveOutAndTheEndIsReportedOnce) {
    ParticleSettings s = Pop();
    s.looping = true;
    s.rateOverTime = 20.0f;
    ParticleSystem* system = Make(s);
    int ended = 0;
    system->onStopped.Add([&] { ++ended; });
    EXPECT_TRUE(system->IsPlaying()) << "plays on activation";
    system->Simulate(0.0);
    EXPECT_EQ(system->ParticleCount(), 10) << "the burst at 0";
    Run(system, 0.3);
    EXPECT_GT(system->ParticleCount(), 10) << "and the rate";

    // The default stop ends emission but leaves the living particles, so the system stays alive
    // and onStopped waits for the last of them.
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    const int left = system->ParticleCount();
    system->Simulate(0.1);
    EXPECT_LE(system->ParticleCount(), left) << "no new particles";
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_EQ(ended, 0);
    // The youngest particle was born no later than 0.3 s and is dead by 0.8 s; this run reaches
    // 0.9 s.
    Run(system, 0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(ended, 1);
    Run(system, 1.0);
    EXPECT_EQ(ended, 1);

    system->Play();
    system->Simulate(0.0);
    EXPECT_EQ(system->ParticleCount(), 10) << "a second play starts the timeline over";
}

TEST_F(ParticleSystemTest, StopAndClearEndsAtTheNextStep) {
    ParticleSystem* system = Make(Pop());
    int ended = 0;
    system->onStopped.Add([&] { ++ended; });
    system->Simulate(0.1);
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
    // Clearing removes the particles at once, but the end is reported by the next Simulate and not
    // from inside Stop.
    EXPECT_EQ(ended, 0);
    system->Simulate(0.01);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, AOnceTimelineEmitsForItsDurationAfterTheDelay) {
    ParticleSettings s = Pop();
    s.bursts.clear();
    s.rateOverTime = 10.0f;
    s.startDelay = 0.5;
    s.duration = 2.0;
    // Particles outlive the 4.5 s of the test, so the count equals all that were emitted: 2 s at
    // 10 per second makes 20.
    s.startLifetime = 10.0f;
    ParticleSystem* system = Make(s);
    Run(system, 0.45);
    EXPECT_EQ(system->ParticleCount(), 0) << "inside the delay";
    // The timeline does not advance during the delay, so Time counts from the end of it.
    EXPECT_DOUBLE_EQ(system->Time(), 0.0);
    Run(system, 1.05);  // 1.5 s: 1 s of emission
    EXPECT_EQ(system->ParticleCount(), 10);
    Run(system, 3.0);
    EXPECT_EQ(system->ParticleCount(), 20) << "emission stops at the duration";
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying()) << "until the last particle dies";
    EXPECT_DOUBLE_EQ(system->Duration(), 2.0);
}

TEST_F(ParticleSystemTest, LoopingBurstsComeBackEachCycleWithTheirRepeats) {
    ParticleSettings s = Pop();
    s.looping = true;
    // Nothing dies during the test, so the count is a running total of the bursts.
    s.startLifetime = 100.0f;
    s.bursts = {{.time = 0.25, .count = 3, .cycles = 2, .interval = 0.1}};
    ParticleSystem* system = Make(s);
    struct Probe {
        double until;
        int count;
    };
    // Cycle 1: 3 at 0.25, 3 at 0.35; cycle 2 (from 1.0): the same again.
    const Probe probes[] = {{0.2, 0}, {0.3, 3}, {0.4, 6}, {1.2, 6}, {1.3, 9}, {1.4, 12}, {1.9, 12}};
    double now = 0.0;
    for (const Probe& p : probes) {
        // Probe times count from the start while Run takes a span, so only the gap since the last
        // probe is stepped: 0.3 to 0.4 is two steps.
        Run(system, p.until - now, 0.05);
        now = p.until;
        EXPECT_EQ(system->ParticleCount(), p.count) << "at " << p.until;
    }
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameEffect) {
    ParticleSettings s = Pop();
    // Ranges for speed and size, with a wide cone, give the seed something to decide.
    s.startSpeed = {1.0f, 4.0f};
    s.startSize = {0.1f, 0.5f};
    s.shape.angle = 60.0f;
    ParticleSystem* a = Make(s);
    ParticleSystem* b = Make(s);
    s.seed = 8;
    ParticleSystem* c = Make(s);
    for (auto* system : {a, b, c}) Run(system, 0.2);
    ASSERT_EQ(a->ParticleCount(), b->ParticleCount());
    bool differs = false;
    for (int i = 0; i < a->ParticleCount(); ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_EQ(a->Particles()[i].size, b->Particles()[i].size);
        // Nothing has died at 0.2 s and all three systems fired the same burst, so an index valid
        // for the first is valid for the third.
        differs = differs || !(a->Particles()[i].position == c->Particles()[i].position);
    }
    EXPECT_TRUE(differs) << "another seed, another effect";
}

TEST_F(ParticleSystemTest, SpeedGravityColourAndSizeOverLife) {
    ParticleSettings s = Pop();
    s.bursts = {{.time = 0.0, .count = 1}};
    s.startLifetime = 1.0f;
    s.startSpeed = 3.0f;
    s.shape.angle = 0.0f;  // straight up
    s.gravity = {0.0f, -2.0f};
    s.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.colorOverLifetime = ColorGradient::Between(Color::White(), Color(1, 0, 0, 0));
    s.sizeOverLifetime = KeyframeCurve::Linear(0.0, 1.0, 1.0, 3.0);
    s.startSize = 0.5f;
    ParticleSystem* system = Make(s);
    system->Simulate(0.0);
    ASSERT_EQ(system->ParticleCount(), 1);
    // Fifty steps of 0.01 s reach half of the one-second life. Gravity moves the velocity before
    // the position, so the drop adds up to 0.255 and y ends at 1.245. Exact motion would give
    // 1.25, which the tolerance tells apart, so swapping the two updates fails the test.
    for (int i = 0; i < 50; ++i) system->Simulate(0.01);
    const auto& p = system->Particles()[0];
    // Up at 3 u/s, slowed by 2 u/s^2 (stepped: the velocity moves first).
    EXPECT_NEAR(p.position.y, 3.0 * 0.5 - 0.5 * 2.0 * 0.5 * 0.51, 1e-3);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
    // Halfway from white to transparent red, green and alpha are both 0.5. The size curve is at 2
    // between 1 and 3, and it multiplies the start size.
    EXPECT_NEAR(p.color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.size, 0.5f * 2.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowAndScaleWithTheirObjectWorldOnesStayBehind) {
    auto* holder = GameObject::Create("holder");
    ParticleSettings s = Pop();
    s.startSpeed = 0.0f;
    s.startSize = 0.5f;
    s.bursts = {{.time = 0.0, .count = 1}};
    ParticleSystem* local = Make(s, holder->GetTransform());
    s.simulationSpace = ParticleSimulationSpace::World;
    ParticleSystem* world = Make(s, holder->GetTransform());
    // The scale must be set before the first step, because that step gives birth to the particles:
    // 0.5 times 2 is 1 in both spaces.
    holder->GetTransform()->SetLocalScale({2, 2, 1});
    local->Simulate(0.0);
    world->Simulate(0.0);
    EXPECT_FLOAT_EQ(local->ParticleWorldSize(0), 1.0f);
    EXPECT_FLOAT_EQ(world->ParticleWorldSize(0), 1.0f) << "world particles take the scale at their birth";

    holder->GetTransform()->SetPosition({3, 1, 0});
    holder->GetTransform()->SetLocalScale({4, 4, 1});
    EXPECT_EQ(local->ParticleWorldPosition(0), Vector3(3, 1, 0));
    // A local particle's size follows the present scale, 0.5 times 4, while the world particle
    // keeps what it was born with.
    EXPECT_FLOAT_EQ(local->ParticleWorldSize(0), 2.0f);
    EXPECT_EQ(world->ParticleWorldPosition(0), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(world->ParticleWorldSize(0), 1.0f);
}

TEST_F(ParticleSystemTest, ChildrenPlayStopAndStayAliveWithTheirParent) {
    ParticleSystem* parent = Make(Pop());
    ParticleSettings longer = Pop();
    longer.startLifetime = 2.0f;
    ParticleSystem* child = Make(longer, parent->GetTransform());
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsEmitting());
    parent->Play();
    EXPECT_TRUE(child->IsEmitting());
    // At 1.2 s the parent is past its one-second timeline and its half-second particles, while the
    // child's particles live for 2 s.
    Run(parent, 1.2);
    Run(child, 1.2);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true)) << "the child's particles live on";
    parent->Clear(true);
    EXPECT_EQ(child->ParticleCount(), 0);
    parent->Stop(false);
    EXPECT_FALSE(parent->IsEmitting());
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    ParticleSettings s = Pop();
    s.stopAction = ParticleStopAction::Disable;
    ParticleSystem* disabled = Make(s);
    s.stopAction = ParticleStopAction::Destroy;
    ParticleSystem* destroyed = Make(s);
    // The Ref turns empty when the object is destroyed, so it can be asked after the frames have
    // run; the raw pointer to that system must not be used by then.
    Ref<GameObject> gone(destroyed->GetGameObject());
    int ended = 0;
    destroyed->onStopped.Add([&] { ++ended; });
    Step(80);  // the frame clock runs them: over a second
    EXPECT_FALSE(disabled->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gone);
    EXPECT_EQ(ended, 1);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionAndDisablingClears) {
    ParticleSettings s = Pop();
    s.maxParticles = 4;
    ParticleSystem* system = Make(s);
    system->Simulate(0.0);
    // The burst of ten was cut to four and filled the cap, so an explicit Emit adds nothing
    // either.
    system->Emit(3);
    EXPECT_EQ(system->ParticleCount(), 4);
    system->GetGameObject()->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    system->GetGameObject()->SetActive(true);
    EXPECT_TRUE(system->IsPlaying()) << "plays again on activation";
}

TEST_F(ParticleSystemTest, AbsurdTemplatesStayWithinTheCap) {
    struct Case {
        const char* what;
        ParticleBurst burst;
        float rate;
        double duration;
    };
    // Worked through literally, these templates would take endless or enormous loops. A gap of
    // 1e-300 is too small to move a time near 1 at all, a rate of 1e30 gives counts far beyond an
    // int, and a zero-length loop fits into a 10 s step without limit. The work per step has to be
    // bounded as well as the count, or the test never finishes.
    const Case cases[] = {
        {"endless gapless repeats", {.time = 0.0, .count = 5, .cycles = INT_MAX, .interval = 0.0}, 0.0f, 1.0},
        {"repeats a hair apart", {.time = 0.0, .count = INT_MAX, .cycles = INT_MAX, .interval = 1e-300}, 0.0f, 1.0},
        {"an enormous rate", {.time = 0.0, .count = 0}, 1e30f, 1.0},
        {"a zero-length loop", {.time = 0.0, .count = 1}, 10.0f, 0.0},
    };
    for (const Case& c : cases) {
        ParticleSettings s = Pop();
        s.looping = true;
        s.maxParticles = 50;
        s.bursts = {c.burst};
        s.rateOverTime = c.rate;
        s.duration = c.duration;
        ParticleSystem* system = Make(s);
        system->Simulate(0.0);
        system->Simulate(10.0);
        EXPECT_LE(system->ParticleCount(), 50) << c.what;
        EXPECT_TRUE(system->IsPlaying()) << c.what;
    }
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnInTheirSortingOrder) {
    particletest::ScreenProbe screen(world);
    ParticleSettings s = Pop();
    s.startSpeed = 0.0f;
    // The size is a diameter, so the circle reaches 1 from its centre and the probe at 1.5 sees
    // the background.
    s.startSize = 2.0f;
    s.bursts = {{.time = 0.0, .count = 1}};
    s.startColor = Color::White();
    ParticleSystem* system = Make(s);
    EXPECT_EQ(screen.CaptureAt({0, 0}), kBlack) << "nothing before the first step";
    system->Simulate(0.0);
    EXPECT_EQ(screen.CaptureAt({0, 0}), kWhite);
    EXPECT_EQ(screen.CaptureAt({1.5f, 0}), kBlack) << "a circle of the start size";

    SpriteRenderer* cover = particletest::ScreenProbe::Square(kGreen, {0, 0, 0}, 0.5f);
    cover->SetSortingOrder(1);
    EXPECT_EQ(screen.CaptureAt({0, 0}), kGreen);
    // Settings are read from the live system, so the new order shows in the next capture without a
    // restart.
    system->settings.sortingOrder = 2;
    EXPECT_EQ(screen.CaptureAt({0, 0}), kWhite);

    system->GetGameObject()->GetTransform()->SetPosition({2, 2, 0});
    screen.Capture();
    EXPECT_EQ(screen.At({2, 2}), kWhite) << "local particles move with their object";
    // The particle's centre is now about 2.8 away, so the sprite it had covered shows again.
    EXPECT_EQ(screen.At({0, 0}), kGreen);
}

}  // namespace
}  // namespace engine
