#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/scene_loading/SceneData.h"
#include "ui/scene_loading/UISceneDetails.h"

// The scene table: searched in order, the first entry whose key matches wins.
class UISceneLoaderData {
public:
    std::vector<UISceneDetails> sceneDetails;

    // Nothing when no entry has that key.
    std::optional<SceneData> GetSceneData(std::string_view sceneName) const;

    // The app's table: one entry per EScenes value.
    static const UISceneLoaderData& BuiltIn();
};
