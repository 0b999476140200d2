#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// The jigsaw's pictures in gallery order, the colours of the tile frames, and the piece sets: each
// template's first-level children are its pieces, and the same template gives slot i and piece i.
class PuzzleActivityData {
public:
    std::vector<engine::SpritePtr> puzzleImages;
    std::vector<engine::Color> colors;
    std::vector<std::shared_ptr<const engine::Template>> puzzlePieceCollection;

    const std::vector<engine::SpritePtr>& PuzzleImages() const { return puzzleImages; }
    const std::vector<engine::Color>& Colors() const { return colors; }

    // A random piece set; none when there is none.
    template <class Generator>
    std::shared_ptr<const engine::Template> PickRandomPuzzle(Generator& generator) const {
        if (puzzlePieceCollection.empty()) return nullptr;
        std::uniform_int_distribution<std::size_t> pick(0, puzzlePieceCollection.size() - 1);
        return puzzlePieceCollection[pick(generator)];
    }
};
