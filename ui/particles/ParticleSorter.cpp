/*
 * Copies both sorting fields once in Start, so later changes to them do not reach the particle
 * system.
 */
#include "ui/particles/ParticleSorter.h"

#include "engine/particles/ParticleSystem.h"

void ParticleSorter::Start() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (!system) return;
    system->settings.sortingLayerName = sortingLayerName;
    system->settings.sortingOrder = sortingOrder;
}
