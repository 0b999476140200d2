#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

// Sprites by resource path ("Popups/Star", no extension) from the PNG or JPEG files under the app's
// resource folder (ResourcePath::Root). Each file is decoded once per world through the art kit, and the
// sprite is named after the file. A path that leaves the resource folder or names no image file gives
// nullptr without a log line, so the caller can say what was missing; a damaged file gives nullptr and the
// codec's log line.
class ResourceSprites {
public:
    static engine::SpritePtr Load(std::string_view resourcePath);
};
