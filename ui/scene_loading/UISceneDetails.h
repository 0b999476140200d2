#pragma once

#include <string>

#include "ui/scene_loading/SceneData.h"

// One entry of the scene table: the name callers pass, and how it is loaded.
struct UISceneDetails {
    std::string sceneNames;
    SceneData sceneData;
};
