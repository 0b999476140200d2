/*
 * Lets the canvas draw the object's particle system while this component is enabled, and hands it
 * back on disable.
 */
#include "ui/particles/CanvasParticles.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

engine::ParticleSystem* CanvasParticles::System() const {
    return GetGameObject()->GetComponent<engine::ParticleSystem>();
}

// The canvas colour is ignored, and without a particle system nothing is drawn.
void CanvasParticles::DrawWith(engine::DrawContext& context, const engine::Color& /*color*/) const {
    if (const auto* system = System()) system->Draw(context);
}

void CanvasParticles::OnEnable() {
    engine::Graphic::OnEnable();
    if (auto* system = System()) system->SetDrawnByCanvas(true);
}

void CanvasParticles::OnDisable() {
    if (auto* system = System()) system->SetDrawnByCanvas(false);
    engine::Graphic::OnDisable();
}
