#include "ui/particles/CanvasParticles.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void CanvasParticles::DrawWith(engine::DrawContext& context, const engine::Color& /*color*/) const {
    if (const auto* system = GetGameObject()->GetComponent<engine::ParticleSystem>()) system->Draw(context);
}
