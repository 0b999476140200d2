#pragma once

// Builder of the juicer "JuicerMain": the picker of the four juices, the blender the ingredients go into,
// the glass dressed from the garnish tray, and the result. Portrait screens get a layout of their own.
class JuicerScene {
public:
    static constexpr const char* kName = "JuicerMain";

    static void Build();
};
