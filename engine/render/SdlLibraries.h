#pragma once

namespace engine {

// Starts SDL's video subsystem, SDL2_image and SDL2_ttf once per process, on first need. They stay up
// until the process ends: textures and fonts may outlive any one world.
class SdlLibraries {
public:
    static bool EnsureVideo();
    static bool EnsureImage();
    static bool EnsureFonts();
};

}  // namespace engine
