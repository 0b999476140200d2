#include "activity_framework/ActivityScene.h"

#include "engine/core/GameObject.h"

void ActivityScene::Build(const std::string& sceneName) {
    engine::GameObject::Create(sceneName);
}
