#pragma once

// Builder of the cook "PBPMain": the picker of the three dishes, the dish garnished from the category
// menu, and the result with the served dish beside the popup. Portrait screens get a layout of their own.
class PBPScene {
public:
    static constexpr const char* kName = "PBPMain";

    static void Build();
};
