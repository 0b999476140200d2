#pragma once

#include <string>

#include "engine/render/Sprite.h"

// One picture of the shadow-match catalogue. The sprite's name is the item's identity: the picture and the
// silhouette take it as their object names, and the drop compares them. `shadow` is the same drawing as
// one dark shape.
struct ShadowItem {
    engine::SpritePtr sprite;
    engine::SpritePtr shadow;
    std::string audioName;
};
