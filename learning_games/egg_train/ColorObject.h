#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class AudioClip;
}

// One colour of the palette and its spoken name; the clip's name is also the sound tag of that name.
struct ColorObject {
    engine::Color color;
    std::shared_ptr<const engine::AudioClip> audioClip;
};
