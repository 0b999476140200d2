#pragma once

// Builds the spelling game's scene, "Wordplay".
class WordplayScene {
public:
    static constexpr const char* kName = "Wordplay";
    static void Build();
};
