#pragma once

#include <random>

#include "ParticleSettings.h"
#include "engine/math/Vector2.h"

namespace engine {

// Picks a new particle's start point and unit direction in the emitter's space from its shape settings.
class EmitterShape {
public:
    struct Start {
        Vector2 position;
        Vector2 direction;
    };
    static Start Pick(const EmitterShapeSettings& shape, std::mt19937& random);
};

}  // namespace engine
