#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "learning_games/scratch/ScratchData.h"

// The pictures under the card (one for every index 0 .. count - 1) and the covers drawn at random.
class ScratchingActData {
public:
    std::vector<engine::SpritePtr> scratchSprites;
    std::vector<ScratchData> _scratchingImages;

    const std::vector<engine::SpritePtr>& ScratchSprites() const { return scratchSprites; }
    int ImagesCount() const { return static_cast<int>(_scratchingImages.size()); }
    int ScratchSpritesCount() const { return static_cast<int>(scratchSprites.size()); }
    // The picture of that index; nullptr when none has it.
    engine::SpritePtr GetScratchingImage(int index) const {
        for (const auto& entry : _scratchingImages) {
            if (entry.index == index) return entry.scratchingImages;
        }
        return nullptr;
    }
};
