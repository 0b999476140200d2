#pragma once

#include <string>

#include "engine/math/Color.h"
#include "ui/scene_loading/EScenes.h"

// One activity of the selection screen. `index` is its position in its list: the tile's sibling position,
// its place in the rewarded-ad map's "Activity" category and the key of ActivityData::GetImage.
struct ActivityDetails {
    int index = 0;
    EScenes activityEnumNames = EScenes::MainMenu;
    // The English caption and the key a tap is matched by; the shown caption follows the language.
    std::string activityNames;
    // The tile picture: an emoji drawn by the art kit.
    std::string sprite;
    bool isNew = false;
    // The card the picture sits on.
    engine::Color tileDecoration = engine::Color::White();
};
