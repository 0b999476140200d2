#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The template "ParticlesHolder": the particle controller with its effects (sparkles, pops, music notes,
// bursts, two fountains and the confetti drop), each a small template of particle systems drawn with
// art-kit shapes and emoji.
class ParticlesHolderTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent);

    // The effect template of one tag of the holder; empty for a tag it does not have.
    static std::shared_ptr<const engine::Template> Effect(const char* tag);
    // The same effect made of canvas objects and drawn inside the UI canvas it is placed under, so it shows
    // over an overlay canvas; its sizes and speeds are then canvas units times the copy's scale.
    static std::shared_ptr<const engine::Template> CanvasEffect(const char* tag);
};
