#pragma once

// Builds the scene "FreeDrawing": the paper and its frame in the world, the palette, the eraser, the back
// and proceed buttons on the screen.
class FreeDrawingScene {
public:
    static constexpr const char* kName = "FreeDrawing";
    static void Build();
};
