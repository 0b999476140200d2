#include "main_menu/MainMenuScene.h"

#include "engine/core/GameObject.h"

void MainMenuScene::Build() {
    engine::GameObject::Create("MainMenu");
}
