#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// One house promotion: the promoted app's package id and its pictures (the first is shown).
struct PromoInfo {
    std::string marketId;
    std::vector<engine::SpritePtr> images;
};
