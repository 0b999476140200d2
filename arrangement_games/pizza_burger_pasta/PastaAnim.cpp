/*
 * Switches the steam's object on before playing it; with no particle set, nothing happens.
 */
#include "arrangement_games/pizza_burger_pasta/PastaAnim.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void PastaAnim::StartAnim() {
    engine::ParticleSystem* steam = particle.Get();
    if (!steam) return;
    steam->GetGameObject()->SetActive(true);
    steam->Play();
}
