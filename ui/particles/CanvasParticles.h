#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

// Draws the particle system on its own object inside a UI canvas, in the canvas's hierarchy order, so an
// effect can play over an overlay canvas that cameras draw under. The system simulates as usual, in its
// object's space: sizes, speeds and gravity are canvas units. It never takes a tap. While enabled, the
// cameras leave the system out, since its canvas units read as world units would be giant sprites.
class CanvasParticles : public engine::Graphic {
public:
    CanvasParticles() { SetRaycastTarget(false); }

    void DrawWith(engine::DrawContext& context, const engine::Color& color) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ParticleSystem* System() const;
};
