#include "activity_framework/tracking/ActivityTrackerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

ActivityTrackerManager* ActivityTrackerManager::PlaceOnce() {
    if (ActivityTrackerManager* live = Instance()) return live;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<ActivityTrackerManager>();
}

void ActivityTrackerManager::OnEnable() {
    if (auto* scenes = engine::SceneManager::Current()) {
        ClearInMainMenu(scenes->ActiveSceneName());
        scenes->SceneLoaded().Add(this, &ActivityTrackerManager::OnSceneLoaded);
    }
}

void ActivityTrackerManager::OnDisable() {
    // Found, never made: this also runs while the world is being torn down.
    if (auto* scenes = GetWorld().FindService<engine::SceneManager>()) {
        scenes->SceneLoaded().Remove(this, &ActivityTrackerManager::OnSceneLoaded);
    }
}

void ActivityTrackerManager::Start() {
    CurrentActivity = SubActivities::NONE;
    CurrentSubActivity = SubActivities::NONE;
}

void ActivityTrackerManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode /*mode*/) {
    // Kept across loads, the tracker is enabled only once; entering the main menu stands for its enabling
    // there, so the used variants start afresh at every visit of the menu.
    ClearInMainMenu(scene.Name());
}

void ActivityTrackerManager::ClearInMainMenu(const std::string& sceneName) {
    if (sceneName != kMainMenuScene) return;
    BabyPhoneActivityTrackerList.clear();
    KidsMusicActivityTrackerList.clear();
}
