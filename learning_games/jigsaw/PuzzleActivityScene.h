#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// Builds the scene "PuzzleActivity".
class PuzzleActivityScene {
public:
    static constexpr const char* kName = "PuzzleActivity";
    static void Build();
    // A piece set of the picture's size cut columns x rows: its children are the pieces, "Piece0" on, row
    // by row from the top left, each with its outline as the child "Rim".
    static std::shared_ptr<const engine::Template> PieceSet(int columns, int rows);
    // A gallery picture: the drawing on its coloured ground; nullptr when the art has neither the drawing
    // nor the emoji.
    static engine::SpritePtr Picture(int index);
};
