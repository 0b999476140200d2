#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "learning_games/shell/ParticleElement.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Balloon pop's particle looks, drawn on the game's canvas: the tagged pop effects the emitter plays
// and the lasting showers (set done, animal freed, snow, rain, sweets) the manager switches on.
class BalloonPopEffects {
public:
    // "bubble", "music", "BombSmoke" and "StarPop", as the emitter's elements.
    static std::vector<ParticleElement> Elements();
    // A shower of emoji (or confetti without one) over the canvas, off until the manager plays it.
    static engine::GameObject* Shower(const std::string& name, engine::Transform* parent, const char* emoji,
                                      bool confetti);
};
