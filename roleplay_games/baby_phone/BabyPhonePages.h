#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BabyPhoneTutorialController;

// Builds the eight section pages inside the phone's screen, each stretched over it and inactive, in
// section order, and wires the tutorial to the pages it guides.
class BabyPhonePages {
public:
    struct Built {
        engine::GameObject* pages[8] = {};
        engine::Transform* iconsTarget = nullptr;
    };
    static Built Build(engine::Transform* sections, engine::Vector2 screen, BabyPhoneTutorialController* tutorial);
};
