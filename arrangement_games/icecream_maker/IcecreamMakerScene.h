#pragma once

// Builder of the ice-cream maker "IcecreamMaker": the picker of the cone, the lolly and the cup, the treat
// decorated from the category menu, and the result with the finished treat beside the popup. Portrait
// screens get a layout of their own.
class IcecreamMakerScene {
public:
    static constexpr const char* kName = "IcecreamMaker";

    static void Build();
};
