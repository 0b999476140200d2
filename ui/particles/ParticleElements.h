#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"

// One effect the particle controller can play: the template of its particle system and the tag callers
// ask for it by.
struct ParticleElements {
    std::shared_ptr<const engine::Template> Particle;
    std::string ParticleTag;
};
