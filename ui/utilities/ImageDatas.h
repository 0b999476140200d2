#pragma once

#include "engine/render/Sprite.h"

// One entry of a sprite list.
struct ImageDatas {
    engine::SpritePtr sprite;
};
