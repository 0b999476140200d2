// Every scene a menu button can name opens something: the wheels' cabins, the selection screen's tiles and
// the hub's game buttons all find a registered scene (a game's own or the placeholder).
#include "main_menu/MainMenuCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_framework/ActivityFrameworkCatalog.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/activity_selection/ActivityData.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "tests/support/WorldTest.h"

namespace {

class MainMenuCatalogTest : public testsupport::WorldTest {};

TEST_F(MainMenuCatalogTest, EveryNameTheWheelsTheTilesAndTheHubHoldIsRegistered) {
    ActivityFrameworkCatalog::Register();
    MainMenuCatalog::Register();
    std::vector<std::string> named;
    for (const auto& [key, scene] : FerrisWheelController::Menuitems)
        named.push_back(EnumeratorExtensions::GetDescription(scene));
    for (const ActivityData* list : {&ActivityData::Merrowin(), &ActivityData::MossyPip()}) {
        for (const auto& tile : list->activityDetails)
            named.push_back(EnumeratorExtensions::GetDescription(tile.activityEnumNames));
    }
    for (const auto& button : CategoryHubData::kButtons) named.emplace_back(button.scene);
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named) EXPECT_TRUE(engine::SceneRegistry::Contains(name)) << name;
    EXPECT_TRUE(engine::SceneRegistry::Contains("KidsMusicMain"));
}

}  // namespace
