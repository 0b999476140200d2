#pragma once

// Builds the kids salon ("KidsSaloon"): the picker of four kids, the cleaning with the tool strip, the
// styling with the guided menu and the camera zoom, and the result.
class KidsSaloonScene {
public:
    static constexpr const char* kName = "KidsSaloon";
    static void Build();
};
