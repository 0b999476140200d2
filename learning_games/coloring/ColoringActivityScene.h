#pragma once

#include <memory>

class ColoringData;

// Builds the scene "ColoringActivity": the page with its two buffers, the palette column, the page arrows,
// the save and back buttons, the flash and the gallery icon.
class ColoringActivityScene {
public:
    static constexpr const char* kName = "ColoringActivity";
    // The pictures and palette of the table, drawn by the art kit.
    static void Build();
    static void Build(std::shared_ptr<const ColoringData> data);
};
