#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

// The reveal pictures of the puzzles, looked up by name (the file-name part of a puzzle's ImageUrl).
class PuzzleObjectData {
public:
    std::vector<engine::SpritePtr> objectSprites;

    engine::SpritePtr Find(std::string_view name) const {
        for (const auto& sprite : objectSprites) {
            if (sprite && sprite->Name() == name) return sprite;
        }
        return nullptr;
    }
};
