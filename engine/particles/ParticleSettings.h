#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ColorGradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/tween/KeyframeCurve.h"

namespace engine {

// A value picked uniformly between two bounds for each particle (one bound: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
    float Pick(std::mt19937& random) const {
        if (min == max) return min;
        return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    }
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    double time = 0.0;
    int count = 10;
    int cycles = 1;
    double interval = 0.01;
};

enum class EmitterShapeKind { Cone, Circle, Box };

// Where particles start and where they head, in the emitter's own space. A cone starts them on a line
// `radius` wide across the emitter and sends them up (+Y, turned by `rotation` degrees) within `angle`
// degrees either side; a circle starts them inside (or on the edge of) a circle and sends them outward
// over `arc` degrees from +X; a box starts them inside `boxSize` and sends them like the cone.
struct EmitterShapeSettings {
    EmitterShapeKind kind = EmitterShapeKind::Cone;
    float angle = 25.0f;
    float radius = 0.0f;
    Vector2 boxSize{1.0f, 1.0f};
    float rotation = 0.0f;
    float arc = 360.0f;
    bool fromEdge = false;
};

enum class ParticleSimulationSpace { Local, World };
// What the system does once played out (emission over and every particle gone). onStopped runs in
// every case; Callback exists for effects whose only end action is that callback.
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Everything a particle effect's template sets. Distances are world units of the emitter's space (a
// scaled parent scales them in local simulation), times seconds, angles degrees.
struct ParticleSettings {
    // The system.
    double duration = 5.0;
    bool looping = true;
    double startDelay = 0.0;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool useUnscaledTime = false;
    std::uint32_t seed = 0;  // 0: a new seed from the engine's generator at each play

    // Each particle at its start.
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    FloatRange angularVelocity{0.0f};
    Color startColor = Color::White();
    Vector2 gravity{0.0f, 0.0f};  // world units per second squared

    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    EmitterShapeSettings shape;

    // Over each particle's life (0 at birth, 1 at death): colour times the start colour, size times the
    // start size (a curve without keys keeps 1).
    ColorGradient colorOverLifetime;
    KeyframeCurve sizeOverLifetime;

    // Drawing: the sprite fitted into each particle's size (none: an art-kit circle).
    SpritePtr sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
