/*
 * Passes the load on to the current scene manager and does nothing when there is none.
 */
#include "ui/UISceneLoader.h"

#include "engine/scene/SceneManager.h"

void UISceneLoader::LoadScene(const std::string& sceneName, bool /*goToMainMenu*/) {
    if (auto* scenes = engine::SceneManager::Current()) scenes->LoadScene(sceneName);
}
