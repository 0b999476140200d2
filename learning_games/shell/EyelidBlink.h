#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

// The eyelids' blink the animals and the panels' items share: the lids take their colour, their fill
// rises to 1 at `speed` fill per second and falls back to 0, and the blink is over.
class EyelidBlink {
public:
    static void Start(const std::vector<engine::Ref<engine::Image>>& lids, engine::Color color, bool& running);
    // One frame of a running blink; `open` is whether the lids are still closing.
    static void Step(const std::vector<engine::Ref<engine::Image>>& lids, float speed, float& fill, bool& open,
                     bool& running);
};
