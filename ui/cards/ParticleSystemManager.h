#pragma once

#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrelwood::Common {

// Start and stop switches for the card table's effects. An effect the scene does not carry is skipped
// with one log line per switch, so a table without it still plays on.
class ParticleSystemManager : public engine::Component {
public:
    using Effect = engine::Ref<engine::ParticleSystem>;
    using TimeSpan = std::chrono::duration<double>;

    Effect winningConfettiLeft;
    Effect winningConfettiRight;
    Effect rewardConfetti;
    Effect m_requesterConfetti;
    Effect m_requesteeConfetti;
    Effect m_fireworks;
    Effect m_winConfettiPoppers;
    Effect m_profileClickedRing;
    Effect m_profileGlow;
    Effect m_sideshowLightJump;
    Effect m_playerTurnEffect;
    engine::Ref<engine::Transform> m_sideshowLightJumpRoot;
    float m_winConfettiParticleDurationThreshold = 0.2f;
    float m_winConfettiParticleDuration = 0;

    // `timeDifference` is how long ago the win happened: the confetti plays only what is left of it.
    void PlayWinningConfettiEffect(TimeSpan timeDifference);
    void PlayRewardConfettiEffect();
    void SetRequesterConfettiEffect(bool play);
    void SetRequesteeConfettiEffect(bool play);
    void PlayWinningEffect(bool play);
    void PlayProfileClickedEffect(bool play, engine::Vector2 position);
    void PlayProfileGlow(bool play, engine::Vector2 position);
    void PlayPlayerTurnEffect(bool play, engine::Vector2 position);
    void PlaySideshowLightJump(bool play);
    void SetLightJumpPosAndRot(engine::Vector2 position, float angle);
    void ResetAllEffects();

protected:
    void OnEnable() override;

private:
    void Restart(const Effect& effect, const char* name, bool play);
    void ClearAndPlaceAt(const Effect& effect, const char* name, bool play, const engine::Vector2* position);
};

}  // namespace Kestrelwood::Common
