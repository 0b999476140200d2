#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// Inside a hairstyle: every picture of the style takes the colour of the style's own picture.
class HairStyleColorChange : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> childImages;

    void MatchChildColor();
};
