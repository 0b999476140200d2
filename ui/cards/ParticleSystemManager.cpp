/*
 * Switches the table's particle systems on and off through two helpers that differ in how they
 * stop. Restart lets particles already out finish, while ClearAndPlaceAt removes them so the
 * system can be moved before it plays again. The winning confetti is handled apart, since its
 * length is cut to what is left of the effect. Systems are looked up through Present, so a missing
 * one is logged and skipped.
 */
#include "ui/cards/ParticleSystemManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Kestrelwood::Common {
namespace {

using engine::ParticleStopBehavior;

// Effects sit just in front of the table's plane.
constexpr float kEffectDepth = 0.1f;

engine::ParticleSystem* Present(const ParticleSystemManager::Effect& effect, const char* name) {
    engine::ParticleSystem* system = effect.Get();
    if (!system) engine::Log::Warning(std::string("[ParticleSystemManager] no ") + name + " in the scene; skipped");
    return system;
}

}  // namespace

void ParticleSystemManager::OnEnable() {
    // Kept here because PlayWinningConfettiEffect overwrites the systems' own duration with the
    // time left. Without the left system the value stays as it was, 0 by default.
    if (auto* left = Present(winningConfettiLeft, "winningConfettiLeft"))
        m_winConfettiParticleDuration = static_cast<float>(left->Duration());
}

void ParticleSystemManager::PlayWinningConfettiEffect(TimeSpan timeDifference) {
    auto* left = Present(winningConfettiLeft, "winningConfettiLeft");
    auto* right = Present(winningConfettiRight, "winningConfettiRight");
    // Stopped before the length check, so a win too old to show also ends confetti still playing.
    if (left) left->Stop();
    if (right) right->Stop();
    // std::clamp needs an upper bound that is not below its lower one, so a negative duration
    // counts as 0.
    const float full = std::max(m_winConfettiParticleDuration, 0.0f);
    // With a full length of 5 s, a win 3 s ago leaves 2 s; one 4.9 s ago leaves 0.1 s, under the
    // default threshold of 0.2, and plays nothing. A difference of -1 is capped at 5.
    const float duration = std::clamp(full - static_cast<float>(timeDifference.count()), 0.0f, full);
    // Also false for a NaN difference, which then plays nothing.
    if (!(duration >= m_winConfettiParticleDurationThreshold)) return;
    for (auto* confetti : {left, right}) {
        if (!confetti) continue;
        confetti->SetDuration(duration);
        confetti->Play();
    }
}

void ParticleSystemManager::PlayRewardConfettiEffect() { Restart(rewardConfetti, "rewardConfetti", true); }

void ParticleSystemManager::SetRequesterConfettiEffect(bool play) {
    Restart(m_requesterConfetti, "m_requesterConfetti", play);
}

void ParticleSystemManager::SetRequesteeConfettiEffect(bool play) {
    Restart(m_requesteeConfetti, "m_requesteeConfetti", play);
}

void ParticleSystemManager::PlayWinningEffect(bool play) {
    Restart(m_fireworks, "m_fireworks", play);
    Restart(m_winConfettiPoppers, "m_winConfettiPoppers", play);
}

void ParticleSystemManager::PlayProfileClickedEffect(bool play, engine::Vector2 position) {
    // The pointer is used only during the call, so the address of a parameter is enough.
    ClearAndPlaceAt(m_profileClickedRing, "m_profileClickedRing", play, &position);
}

void ParticleSystemManager::PlayProfileGlow(bool play, engine::Vector2 position) {
    ClearAndPlaceAt(m_profileGlow, "m_profileGlow", play, &position);
}

void ParticleSystemManager::PlayPlayerTurnEffect(bool play, engine::Vector2 position) {
    ClearAndPlaceAt(m_playerTurnEffect, "m_playerTurnEffect", play, &position);
}

void ParticleSystemManager::PlaySideshowLightJump(bool play) {
    // No position is given: the system plays where it stands, and SetLightJumpPosAndRot moves a
    // separate root transform.
    ClearAndPlaceAt(m_sideshowLightJump, "m_sideshowLightJump", play, nullptr);
}

void ParticleSystemManager::SetLightJumpPosAndRot(engine::Vector2 position, float angle) {
    engine::Transform* root = m_sideshowLightJumpRoot.Get();
    if (!root) {
        engine::Log::Warning("[ParticleSystemManager] no m_sideshowLightJumpRoot in the scene; skipped");
        return;
    }
    root->SetPosition({position.x, position.y, kEffectDepth});
    root->SetEulerAngles({0, 0, angle});
}

void ParticleSystemManager::ResetAllEffects() {
    Restart(rewardConfetti, "rewardConfetti", false);
    Restart(winningConfettiLeft, "winningConfettiLeft", false);
    Restart(winningConfettiRight, "winningConfettiRight", false);
    Restart(m_requesterConfetti, "m_requesterConfetti", false);
    Restart(m_requesteeConfetti, "m_requesteeConfetti", false);
    // Stops the fireworks and the poppers, which share one switch.
    PlayWinningEffect(false);
}

// Emission stops and the particles already out finish their flight.
void ParticleSystemManager::Restart(const Effect& effect, const char* name, bool play) {
    auto* system = Present(effect, name);
    if (!system) return;
    system->Stop(true, ParticleStopBehavior::StopEmitting);
    if (play) system->Play(true);
}

// Emission stops and the particles vanish at once, so the effect never shows at its old place.
void ParticleSystemManager::ClearAndPlaceAt(const Effect& effect, const char* name, bool play,
                                            const engine::Vector2* position) {
    auto* system = Present(effect, name);
    if (!system) return;
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // Switching off ends here, so a position passed in is then ignored.
    if (!play) return;
    if (position) system->GetTransform()->SetPosition({position->x, position->y, kEffectDepth});
    system->Play(true);
}

}  // namespace Kestrelwood::Common
