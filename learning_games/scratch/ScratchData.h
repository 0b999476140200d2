#pragma once

#include "engine/render/Sprite.h"

// One picture under the scratch card.
struct ScratchData {
    int index = 0;
    engine::SpritePtr scratchingImages;
};
