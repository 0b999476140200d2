#pragma once

// Builder of the flower shop "FlowerShopNew": the picker of the three shops, the shop whose pots the child
// fills from the category menu (with the vase looks and the watering close-up), and the result with the
// shop's picture. Portrait screens get a layout of their own.
class FlowerShopScene {
public:
    static constexpr const char* kName = "FlowerShopNew";

    static void Build();
};
