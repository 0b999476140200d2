#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The speech games' presenter, drawn from the art kit: a round face with eyes and cheeks, a body, and the
// pose's hands (waving, pointing, clapping, a hand at the ear). Each pose has a talking mouth (open, moving)
// and a still one (a smile); a pose talks when its talking mouth shows and its still mouth is hidden.
class Presenter {
public:
    struct Pose {
        engine::GameObject* figure = nullptr;
        engine::GameObject* talkingMouth = nullptr;
        engine::GameObject* stillMouth = nullptr;
    };
    enum class Gesture { Wave, Point, Clap, Listen };

    static Pose Build(const std::string& name, engine::Transform* parent, engine::Vector2 position, float size,
                      Gesture gesture);
    // Talking or still, by its two mouths; nothing for a pose that is not there.
    static void Talk(engine::GameObject* talkingMouth, engine::GameObject* stillMouth, bool talking);
};
