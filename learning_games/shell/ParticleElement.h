#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"

// One tagged effect of a learning game's emitter: the particle template to copy, the tag callers ask for
// and whether it lives on a UI canvas (placed in canvas space) or in the world.
struct ParticleElement {
    std::shared_ptr<const engine::Template> Particle;
    std::string ParticleTag;
    bool isCanvasObject = false;
};
