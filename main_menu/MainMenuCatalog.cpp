#include "main_menu/MainMenuCatalog.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/FeedbackSystem.h"

void MainMenuCatalog::Register() {
    engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
    engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
    engine::TemplateRegistry::Register(FeedbackSystem::kTemplatePath, &FeedbackSystem::BuildTemplate);
}
