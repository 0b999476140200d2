#pragma once

// Builder of the kids-music scene ("KidsMusicMain"): the instrument picker, the four instruments and the
// result, on the game overlay. Portrait screens get a layout of their own.
class KidsMusicScene {
public:
    static constexpr const char* kName = "KidsMusicMain";
    static void Build();
};
