#pragma once

// Builds the scene "SizeSorting": three baskets of three sizes in a playroom and the copies the child
// sorts into them.
class SizeSortingScene {
public:
    static constexpr const char* kName = "SizeSorting";
    static constexpr const char* kCopyTemplate = "SizeSorting/Object";
    static void Build();
};
