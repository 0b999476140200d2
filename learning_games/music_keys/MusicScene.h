#pragma once

// Builds the scene "Music".
class MusicScene {
public:
    static constexpr const char* kName = "Music";
    static void Build();
};
