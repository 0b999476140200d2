#pragma once

#include <string>

// Builds a rhyme scene, registered under each rhyme's name: every rhyme's object with its tap characters, of
// which RhymeActivator shows the stored one and sings its song.
class RhymeScene {
public:
    static void Build(const std::string& sceneName);
    static void Register();
};
