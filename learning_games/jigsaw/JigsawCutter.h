#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

// Cuts a picture's area into jigsaw pieces: a grid of cells whose shared edges carry round tabs, each tab
// added to one neighbour and carved from the other, so the pieces tile the picture exactly. Each piece is
// a shape (white, its alpha the piece, smooth at the edge) and a rim (the outline only).
class JigsawCutter {
public:
    struct Piece {
        // Centre, from the picture's centre, and size of the piece's rectangle, in pixels.
        engine::Vector2 centre;
        engine::Vector2 size;
        engine::SpritePtr shape;
        engine::SpritePtr rim;
    };

    // The pieces of a columns x rows cut of a width x height picture, row by row from the top left;
    // nothing for an empty grid or picture.
    static std::vector<Piece> Cut(int columns, int rows, int width, int height, const std::string& name);
};
