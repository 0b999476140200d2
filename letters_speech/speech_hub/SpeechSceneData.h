#pragma once

#include <string>
#include <vector>

#include "ui/scene_loading/EScenes.h"

struct SpeechSceneDetials {
    std::string name;  // a tile's key
    EScenes scene;
};

// Which scene each tile key opens.
class SpeechSceneData {
public:
    std::vector<SpeechSceneDetials> speechSceneDetials;

    static const SpeechSceneData& BuiltIn();
    // The scene's name for the key; empty when the key has no entry.
    std::string GotoScene(const std::string& key) const;
};
