#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FerrisCabin;

// Makes one cabin of the main-menu wheel under its wheel: the object named after the cabin's key, the
// gondola in the edition's colour with a roof for each edition, the picture, caption, lamp, stars, ad marker
// and progress ring. Its tap goes to the live wheel controller.
class FerrisCabinBuilder {
public:
    struct Roofs {
        engine::GameObject* merrowin = nullptr;
        engine::GameObject* mossyPip = nullptr;
    };

    static FerrisCabin* Build(const std::string& key, const char* emoji, engine::Color body, engine::Color roof,
                              engine::Transform* wheel, Roofs& roofs);
};
