/*
 * Checks that the variant number held by the game controller picks the list entry in use, first
 * for an inventory loader's menu and placed inventories, then for a sub-menu panel's targets. The
 * loader is added to an inactive object, gets its fields and is activated last, so its choice can
 * be read back straight after activation. Both tests also read the captured log, where a variant
 * outside the list has to be reported.
 */
#include "activity_framework/inventory/InventoryLoaderOnItemPlaced.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "engine/core/GameObject.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced;
using com::Merrowin::InventoryMapper::InventoryMapper;

// A single menu entry carrying the name is enough to tell afterwards which mapper was picked.
std::shared_ptr<const InventoryMapper> Named(const std::string& name) {
    auto mapper = std::make_shared<InventoryMapper>();
    mapper->inventory.menuItems.push_back({name, nullptr, nullptr, false, {}});
    return mapper;
}

class InventoryLoaderTest : public testsupport::FoundationTest {
public:
    // A loader first activated after the child chose `variant` (when there is a game).
    InventoryLoaderOnItemPlaced* Load(bool withGame, int variant) {
        if (withGame) {
            auto* game = engine::GameObject::Create("Game")->AddComponent<com::Merrowin::Core::GameController>();
            game->SetSelectedItemId(variant);
        }
        engine::GameObject* object = engine::GameObject::Create("Inventory");
        // Holding the object inactive delays the loader's activation until all three fields below
        // are set; it would otherwise choose from empty lists.
        object->SetActive(false);
        auto* loader = object->AddComponent<InventoryLoaderOnItemPlaced>();
        loader->inventoryMapper = Named("Scene");
        loader->inventoryMappers = {Named("Cake"), Named("Cupcake"), Named("Cookie")};
        loader->inventoryMapperPlacedList = {Named("Cake placed"), Named("Cupcake placed"), Named("Cookie placed")};
        object->SetActive(true);
        return loader;
    }
};

TEST_F(InventoryLoaderTest, TheChosenVariantPicksTheInventoryAndAVariantPastTheListKeepsTheScenes) {
    struct Case {
        const char* what;
        bool withGame;
        int variant;
        const char* menu;
        const char* placed;  // nullptr: none chosen
        bool logged;
    };
    // Variant 2 is the last valid index of the three-entry lists and gives Cookie. 3 and -1 fall
    // outside and keep Scene with a log line, while a missing game keeps Scene silently.
    const Case cases[] = {
        {"the third variant", true, 2, "Cookie", "Cookie placed", false},
        {"no game: the scene's inventory", false, 2, "Scene", nullptr, false},
        {"a variant past the list", true, 3, "Scene", nullptr, true},
        {"a negative variant", true, -1, "Scene", nullptr, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const InventoryLoaderOnItemPlaced* loader = Load(c.withGame, c.variant);
        ASSERT_EQ(loader->getMenuData().size(), 1u) << c.what;
        EXPECT_EQ(loader->getMenuData().front().name, c.menu) << c.what;
        if (c.placed) {
            ASSERT_NE(loader->inventoryMapperOnPlaced, nullptr) << c.what;
            EXPECT_EQ(loader->inventoryMapperOnPlaced->GetResource().menuItems.front().name, c.placed) << c.what;
        } else {
            EXPECT_EQ(loader->inventoryMapperOnPlaced, nullptr) << c.what;
        }
        EXPECT_EQ(log.Contains("is outside inventoryMappers"), c.logged) << c.what;
        // The rows share one world, so this row's controller must be gone at once; the row without
        // a game would otherwise still find one.
        for (auto* game : engine::GameObject::FindObjectsOfType<com::Merrowin::Core::GameController>(true))
            engine::Object::DestroyImmediate(game->GetGameObject());
    }
}

TEST_F(InventoryLoaderTest, TheSubMenuReadsNoTargetsPastItsVariantList) {
    auto* game = engine::GameObject::Create("Game")->AddComponent<com::Merrowin::Core::GameController>();
    auto* panel =
        engine::GameObject::Create("SubMenu")->AddComponent<com::Merrowin::BakeryArrangement::SubMenuController>();
    engine::GameObject* pond = engine::GameObject::Create("Pond");
    panel->placeHolders = {{"Farm", {pond}}};
    EXPECT_EQ(panel->ChosenTargets().size(), 1u);
    // Index 1 is one past the end of the one-entry list, so the answer turns from one target to
    // none.
    game->SetSelectedItemId(1);
    testsupport::LogCapture log;
    EXPECT_TRUE(panel->ChosenTargets().empty());
    EXPECT_TRUE(log.Contains("is outside placeHolders"));
}

}  // namespace
