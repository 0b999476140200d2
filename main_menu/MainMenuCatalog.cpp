#include "main_menu/MainMenuCatalog.h"

#include <span>
#include <string>

#include "activity_framework/ActivityScene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuTable.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/activity_selection/ActivitySelectionData.h"
#include "main_menu/activity_selection/ActivitySelectionScene.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "main_menu/category_hub/CategoryHubTemplate.h"
#include "main_menu/parent_area/FeedbackSystem.h"

namespace {

// A scene still waiting for its game shows the picture of the cabin, tile or button that opened it.
void GivePlaceholdersTheirPictures() {
    for (const auto& [key, scene] : FerrisWheelController::Menuitems) {
        for (const auto& picture : MainMenuTable::kPictures) {
            if (key == picture.key)
                ActivityScene::SetLook(EnumeratorExtensions::GetDescription(scene), {.emoji = picture.emoji});
        }
    }
    using Tiles = std::span<const ActivitySelectionData::Entry>;
    for (Tiles list : {Tiles(ActivitySelectionData::kMerrowin), Tiles(ActivitySelectionData::kMossyPip)}) {
        for (const auto& entry : list)
            ActivityScene::SetLook(EnumeratorExtensions::GetDescription(entry.scene), {.emoji = entry.emoji});
    }
    for (const auto& button : CategoryHubData::kButtons) ActivityScene::SetLook(button.scene, {.emoji = button.emoji});
}

}  // namespace

void MainMenuCatalog::Register() {
    GivePlaceholdersTheirPictures();
    engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
    engine::SceneRegistry::Register(ActivitySelectionScene::kName, &ActivitySelectionScene::Build);
    engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
    engine::TemplateRegistry::Register(FeedbackSystem::kTemplatePath, &FeedbackSystem::BuildTemplate);
    engine::TemplateRegistry::Register(CategoryHubTemplate::kTemplatePath, &CategoryHubTemplate::Build);
    // The hub names some games by scene names the scene list lacks; until a game registers its own
    // builder under such a name, the placeholder opens there, so no button is a dead tap.
    for (const auto& button : CategoryHubData::kButtons) {
        const std::string name = button.scene;
        if (!engine::SceneRegistry::Contains(name))
            engine::SceneRegistry::Register(name, [name] { ActivityScene::Build(name); });
    }
}
