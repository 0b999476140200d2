#pragma once

// Builds the scene "InteractiveRhymeGallery": one big tile per rhyme, each opening its rhyme's scene.
class InteractiveRhymeGalleryScene {
public:
    static constexpr const char* kName = "InteractiveRhymeGallery";
    static void Build();
};
