#pragma once

#include <string>

// How one scene name is loaded: the engine scene, its asset name (only logged) and whether the load goes
// through AddressableManager.
struct SceneData {
    std::string sceneName;
    std::string sceneAssetName;
    bool isAddressable = false;
};
