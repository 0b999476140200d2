/*
 * Checks how ParticleSystemManager starts, stops, places and shortens its particle effects, and
 * how it copes when some are missing. MakeManager builds a fully wired manager, and a shared table
 * of switches lets the same play and stop checks run over each on/off method. Particles are
 * emitted by hand and no frames are stepped in between, so a particle count tells whether a stop
 * cleared the effect or let its particles finish. The remaining tests cover the timed winning
 * confetti, placement, the reset and absent effects.
 */
#include "ui/cards/ParticleSystemManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

using Kestrelwood::Common::ParticleSystemManager;
using Effect = ParticleSystemManager::Effect;
using Duration = std::chrono::duration<double>;

// Length given to every effect made here. The expected durations in the winning confetti table are
// worked out from it, so changing it means redoing that table.
constexpr double kConfettiSeconds = 2.0;

class ParticleSystemManagerTest : public testsupport::WorldTest {
public:
    // A manager whose scene carries every effect, each idle until switched.
    ParticleSystemManager* MakeManager() {
        engine::GameObject* object = engine::GameObject::Create("Effects");
        // Kept inactive while the fields are filled, because the manager reads the confetti length
        // when it is enabled and would find no effect to read it from.
        object->SetActive(false);
        auto* manager = object->AddComponent<ParticleSystemManager>();
        // Walks the pointers to members so that each effect field gets its own system, all of them
        // children of the manager's object.
        for (Effect ParticleSystemManager::*member : kAllEffects) manager->*member = MakeEffect(object);
        manager->m_sideshowLightJumpRoot =
            engine::GameObject::Create("LightJumpRoot", object->GetTransform())->GetTransform();
        object->SetActive(true);
        return manager;
    }

    static engine::ParticleSystem* MakeEffect(engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create("Effect", parent->GetTransform());
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // Set before the object is activated, as a system that plays on awake would already be
        // emitting and the checks for a started effect would prove nothing.
        system->settings.playOnAwake = false;
        system->settings.duration = kConfettiSeconds;
        object->SetActive(true);
        return system;
    }

    // Used both to fill a manager and to start everything before a reset. A new effect field has
    // to be added here, or it stays empty in managers that are meant to be complete.
    static constexpr Effect ParticleSystemManager::*kAllEffects[] = {
        &ParticleSystemManager::winningConfettiLeft,  &ParticleSystemManager::winningConfettiRight,
        &ParticleSystemManager::rewardConfetti,       &ParticleSystemManager::m_requesterConfetti,
        &ParticleSystemManager::m_requesteeConfetti,  &ParticleSystemManager::m_fireworks,
        &ParticleSystemManager::m_winConfettiPoppers, &ParticleSystemManager::m_profileClickedRing,
        &ParticleSystemManager::m_profileGlow,        &ParticleSystemManager::m_sideshowLightJump,
        &ParticleSystemManager::m_playerTurnEffect,
    };
};

using Switch = std::function<void(ParticleSystemManager&, bool)>;
// One on/off method of the manager together with the effects it is expected to drive. The number
// of effects is also the number of log lines expected when they are all missing.
struct SwitchCase {
    const char* name;
    Switch flip;
    std::vector<Effect ParticleSystemManager::*> effects;
    bool clears;  // stopped with its particles cleared, not left to finish
};

// Built once on first use and shared by two tests. The lambdas capture nothing and take the
// manager as an argument, so a case can be run against any manager.
const std::vector<SwitchCase>& SwitchCases() {
    static const std::vector<SwitchCase> cases = {
        {"requester",
         [](ParticleSystemManager& m, bool on) { m.SetRequesterConfettiEffect(on); },
         {&ParticleSystemManager::m_requesterConfetti},
         false},
        {"requestee",
         [](ParticleSystemManager& m, bool on) { m.SetRequesteeConfettiEffect(on); },
         {&ParticleSystemManager::m_requesteeConfetti},
         false},
        {"winning",
         [](ParticleSystemManager& m, bool on) { m.PlayWinningEffect(on); },
         {&ParticleSystemManager::m_fireworks, &ParticleSystemManager::m_winConfettiPoppers},
         false},
        {"profile clicked",
         [](ParticleSystemManager& m, bool on) {
             // The point is needed to make the call; where the effect lands is checked in the
             // placement test.
             m.PlayProfileClickedEffect(on, {1, 2});
         },
         {&ParticleSystemManager::m_profileClickedRing},
         true},
        {"profile glow",
         [](ParticleSystemManager& m, bool on) {
             m.PlayProfileGlow(on, {1, 2});
         },
         {&ParticleSystemManager::m_profileGlow},
         true},
        {"player turn",
         [](ParticleSystemManager& m, bool on) {
             m.PlayPlayerTurnEffect(on, {1, 2});
         },
         {&ParticleSystemManager::m_playerTurnEffect},
         true},
        {"light jump",
         [](ParticleSystemManager& m, bool on) { m.PlaySideshowLightJump(on); },
         {&ParticleSystemManager::m_sideshowLightJump},
         true},
    };
    return cases;
}

TEST_F(ParticleSystemManagerTest, EachSwitchPlaysWhenSetAndStopsWhenCleared) {
    for (const SwitchCase& c : SwitchCases()) {
        SCOPED_TRACE(c.name);
        ParticleSystemManager* manager = MakeManager();
        c.flip(*manager, true);
        for (auto member : c.effects) EXPECT_TRUE((manager->*member)->IsEmitting());

        // Gives the stop something to act on: afterwards 3 particles remain if the effect is left
        // to finish, and 0 if it is cleared.
        for (auto member : c.effects) (manager->*member)->Emit(3);
        c.flip(*manager, false);
        for (auto member : c.effects) {
            EXPECT_FALSE((manager->*member)->IsEmitting());
            EXPECT_EQ((manager->*member)->ParticleCount(), c.clears ? 0 : 3);
        }

        // Switching on again restarts a running effect: stopped first (left-over particles kept or
        // cleared), then played.
        c.flip(*manager, true);
        // An effect that keeps its particles still has the earlier 3, so these 2 make 5 after the
        // restart. One that clears ends with 0 either way.
        for (auto member : c.effects) (manager->*member)->Emit(2);
        c.flip(*manager, true);
        for (auto member : c.effects) {
            EXPECT_TRUE((manager->*member)->IsEmitting());
            EXPECT_EQ((manager->*member)->ParticleCount(), c.clears ? 0 : 5);
        }
    }
}

TEST_F(ParticleSystemManagerTest, RewardConfettiRestartsEachTime) {
    ParticleSystemManager* manager = MakeManager();
    manager->PlayRewardConfettiEffect();
    EXPECT_TRUE(manager->rewardConfetti->IsEmitting());
    manager->rewardConfetti->Emit(4);
    manager->PlayRewardConfettiEffect();
    EXPECT_TRUE(manager->rewardConfetti->IsEmitting());
    // The 4 particles survive the second play, so the restart stops the effect without clearing
    // it.
    EXPECT_EQ(manager->rewardConfetti->ParticleCount(), 4);
}

TEST_F(ParticleSystemManagerTest, WinningConfettiPlaysWhatIsLeftOfItsDuration) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double difference;
        float threshold;
        bool plays;
        double duration;  // of both confetti when they play
    };
    // What is left is 2.0 minus the difference, and it plays if that is not below the threshold:
    // 1.79 leaves 0.21 and plays, 1.81 leaves 0.19 and does not. The result is held between 0 and
    // 2.0, so -3.0 gives 2.0 rather than 5.0. The threshold case uses 0.25 because it and 1.75 are
    // exact in binary. A NaN difference must not play.
    const Case cases[] = {
        {0.0, 0.2f, true, 2.0},  {0.5, 0.2f, true, 1.5},    {1.79, 0.2f, true, 0.21},
        {1.81, 0.2f, false, 0},  {1.75, 0.25f, true, 0.25},  // exactly at the threshold still plays
        {-3.0, 0.2f, true, 2.0},                             // a moment in the future: no more than the whole effect
        {2.0, 0.2f, false, 0},   {50.0, 0.2f, false, 0},    {1.0, 0.0f, true, 1.0},
        {5.0, 0.0f, true, 0.0},  // with no threshold even nothing left plays, for no time
        {nan, 0.2f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        ParticleSystemManager* manager = MakeManager();
        EXPECT_FLOAT_EQ(manager->m_winConfettiParticleDuration, 2.0f);
        manager->m_winConfettiParticleDurationThreshold = c.threshold;
        // Both are already running, so a case that does not play has to stop them; merely not
        // starting them would fail the check.
        manager->winningConfettiLeft->Play();
        manager->winningConfettiRight->Play();

        manager->PlayWinningConfettiEffect(Duration(c.difference));
        for (const Effect* confetti : {&manager->winningConfettiLeft, &manager->winningConfettiRight}) {
            EXPECT_EQ((*confetti)->IsEmitting(), c.plays);
            // When nothing plays, the systems must keep their full duration instead of taking over
            // a shortened one.
            EXPECT_NEAR((*confetti)->Duration(), c.plays ? c.duration : kConfettiSeconds, 1e-5);
        }
        // The whole length stays the one read on enabling, whatever a shortened play set.
        EXPECT_FLOAT_EQ(manager->m_winConfettiParticleDuration, 2.0f);
    }
}

TEST_F(ParticleSystemManagerTest, PlacedEffectsGoToThePointJustInFrontAndTheLightJumpRootTurns) {
    ParticleSystemManager* manager = MakeManager();
    manager->PlayProfileClickedEffect(true, {3, -4});
    manager->PlayProfileGlow(true, {-1.5f, 2});
    manager->PlayPlayerTurnEffect(true, {7, 8});
    // The methods take a 2D point and the manager supplies the depth, 0.1.
    EXPECT_EQ(manager->m_profileClickedRing->GetTransform()->Position(), engine::Vector3(3, -4, 0.1f));
    EXPECT_EQ(manager->m_profileGlow->GetTransform()->Position(), engine::Vector3(-1.5f, 2, 0.1f));
    EXPECT_EQ(manager->m_playerTurnEffect->GetTransform()->Position(), engine::Vector3(7, 8, 0.1f));

    // Switching off leaves the effect where it was.
    manager->PlayPlayerTurnEffect(false, {100, 100});
    EXPECT_EQ(manager->m_playerTurnEffect->GetTransform()->Position(), engine::Vector3(7, 8, 0.1f));

    // The light jump switch takes no point, so playing it must leave the effect in place. It is
    // positioned through its root, by the separate call below.
    const engine::Vector3 lightJumpAt = manager->m_sideshowLightJump->GetTransform()->Position();
    manager->PlaySideshowLightJump(true);
    EXPECT_EQ(manager->m_sideshowLightJump->GetTransform()->Position(), lightJumpAt);

    manager->SetLightJumpPosAndRot({5, 6}, 135);
    engine::Transform* root = manager->m_sideshowLightJumpRoot.Get();
    EXPECT_EQ(root->Position(), engine::Vector3(5, 6, 0.1f));
    // The angle turns the root about z alone; x and y must stay at 0.
    EXPECT_FLOAT_EQ(root->EulerAngles().z, 135);
    EXPECT_FLOAT_EQ(root->EulerAngles().x, 0);
    EXPECT_FLOAT_EQ(root->EulerAngles().y, 0);
}

TEST_F(ParticleSystemManagerTest, ResetStopsTheConfettiAndTheWinningEffectOnly) {
    ParticleSystemManager* manager = MakeManager();
    // Everything is started first, so that the four effects still emitting at the end show the
    // reset passed them over.
    for (Effect ParticleSystemManager::*member : kAllEffects) (manager->*member)->Play();
    manager->ResetAllEffects();

    const Effect ParticleSystemManager::*stopped[] = {
        &ParticleSystemManager::rewardConfetti,       &ParticleSystemManager::winningConfettiLeft,
        &ParticleSystemManager::winningConfettiRight, &ParticleSystemManager::m_requesterConfetti,
        &ParticleSystemManager::m_requesteeConfetti,  &ParticleSystemManager::m_fireworks,
        &ParticleSystemManager::m_winConfettiPoppers,
    };
    for (auto member : stopped) EXPECT_FALSE((manager->*member)->IsEmitting());
    for (auto member : {&ParticleSystemManager::m_profileClickedRing, &ParticleSystemManager::m_profileGlow,
                        &ParticleSystemManager::m_sideshowLightJump, &ParticleSystemManager::m_playerTurnEffect})
        EXPECT_TRUE((manager->*member)->IsEmitting());
}

TEST_F(ParticleSystemManagerTest, MissingEffectsAreSkippedWithALogLineEach) {
    // Created before the manager is enabled, because the first message checked is written at that
    // moment.
    testsupport::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Effects");
    object->SetActive(false);
    auto* manager = object->AddComponent<ParticleSystemManager>();
    manager->winningConfettiRight = MakeEffect(object);
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("winningConfettiLeft"));
    // The right confetti is present and lasts 2 seconds, yet the length stays 0: it is read from
    // the left one.
    EXPECT_FLOAT_EQ(manager->m_winConfettiParticleDuration, 0);

    // The one effect present still switches while the others are skipped.
    manager->m_winConfettiParticleDuration = 1.0f;
    // Drops the message from enabling, so that the single line counted below belongs to the play
    // call.
    log.Clear();
    manager->PlayWinningConfettiEffect(Duration(0));
    EXPECT_TRUE(manager->winningConfettiRight->IsEmitting());
    EXPECT_EQ(log.Lines().size(), 1u);

    for (const SwitchCase& c : SwitchCases()) {
        log.Clear();
        c.flip(*manager, true);
        // One line for each missing effect, so the winning switch, which drives two, must log
        // twice.
        EXPECT_EQ(log.Lines().size(), c.effects.size()) << c.name;
    }
    log.Clear();
    manager->PlayRewardConfettiEffect();
    manager->SetLightJumpPosAndRot({1, 1}, 10);
    manager->ResetAllEffects();
    EXPECT_TRUE(log.Contains("rewardConfetti"));
    EXPECT_TRUE(log.Contains("m_sideshowLightJumpRoot"));
    EXPECT_TRUE(log.Contains("m_winConfettiPoppers"));
    // The reset has to get past the missing effects and still stop the one that exists.
    EXPECT_FALSE(manager->winningConfettiRight->IsEmitting());

    // Effects destroyed with their objects count as missing too.
    ParticleSystemManager* full = MakeManager();
    // Unlike a field that was never set, this one was valid until its object went away. The
    // manager must notice that, log it, and still play the other half of the winning effect.
    engine::GameObject::DestroyImmediate(full->m_fireworks->GetGameObject());
    log.Clear();
    full->PlayWinningEffect(true);
    EXPECT_TRUE(log.Contains("m_fireworks"));
    EXPECT_TRUE(full->m_winConfettiPoppers->IsEmitting());
}

}  // namespace
