#pragma once

#include <string>

#include "foundation/singletons/GenericManager.h"

// Scene switching. So far a plain load by scene name; the loading overlay and the scene table come with
// the scene-switching road.
class UISceneLoader : public GenericManager<UISceneLoader> {
public:
    void LoadScene(const std::string& sceneName, bool goToMainMenu);
};
