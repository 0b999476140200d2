/*
 * Declares a component that shows and plays a particle system when its owner calls StartAnim.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// The served pasta's steam.
class PastaAnim : public engine::Component {
public:
    engine::Ref<engine::Transform> cheese;
    engine::Ref<engine::ParticleSystem> particle;

    void StartAnim();
};
