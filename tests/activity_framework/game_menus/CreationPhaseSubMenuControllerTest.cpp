/*
 * Checks which parts of a building phase's part list can be dragged: just the first one while the
 * menu tutorial is on, and all five while it is off. Build makes the whole scene inactive, wires
 * the inventory, the button template and the menu controller together, then activates it so that
 * the controller can make its holders. The tests then call the controller's lock and remove
 * methods directly and read the outcome through Draggable, which lists the parts whose drag
 * component is enabled.
 */
#include "activity_framework/game_menus/CreationPhaseSubMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/CreationPhaseSubMenuItemHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::Events::MerrowinDrag;

constexpr const char* kParts[] = {"Wheel", "Door", "Seat", "Roof", "Lamp"};

class CreationPhaseSubMenuControllerTest : public testsupport::FoundationTest {
public:
    // The part list of a building phase, five parts, with the menu tutorial on (a new game's) or none.
    CreationPhaseSubMenuController* Build(bool tutorialOn) {
        engine::GameObject* root = engine::GameObject::Create("Scene");
        // Components added below stay dormant until the root is activated, so the order in which
        // the fields are filled does not matter.
        root->SetActive(false);
        if (tutorialOn) {
            // The flag is set while the scene is still inactive, so the menu already finds the
            // tutorial on when it starts.
            engine::GameObject::Create("Tutorial", root->GetTransform())
                ->AddComponent<MenuTutorialController>()
                ->isTutorialOn = true;
        }
        engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas", root->GetTransform());
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel = SceneKit::Object("Parts", canvas->GetTransform(), {0.5f, 0}, {0, 100}, {900, 160});
        engine::GameObject* content =
            SceneKit::Object("Content", panel->GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 160});
        engine::GameObject* button = SceneKit::Object("Part", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {140, 140});
        button->AddComponent<engine::CanvasGroup>();
        button->AddComponent<MerrowinDrag>();
        auto* holder = button->AddComponent<CreationPhaseSubMenuItemHolder>();
        holder->itemName = SceneKit::StretchedLabel("Label", button->GetTransform(), "", {});
        // The template is stored hidden and outside Content, so it is not itself an entry of the
        // part list.
        button->SetActive(false);

        auto mapper = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
        com::Merrowin::InventoryMapper::MenuItem parts;
        parts.name = "Parts";
        for (const char* part : kParts) parts.menuSubItems.push_back({part, nullptr});
        // The second category is there to be left out: its sub-item Red must not get a holder, and
        // the tests expect five, not six.
        mapper->inventory.menuItems = {parts, {"Paint", nullptr, nullptr, false, {{"Red", nullptr}}}};
        auto* loader = root->AddComponent<com::Merrowin::InventoryMapper::InventoryLoader>();
        loader->inventoryMapper = mapper;

        auto* menu = panel->AddComponent<CreationPhaseSubMenuController>();
        menu->inventory = loader;
        menu->subMenuItem = button;
        menu->subMenuItemParent = content;
        // Activated last, when the menu has its inventory, template and parent. The steps after it
        // give the holders time to appear before a test reads them.
        root->SetActive(true);
        Step(3);
        return menu;
    }
    // Reports names in holder order, so the tests can compare whole lists. The null check lets the
    // list be read even if a removed part leaves an empty entry behind.
    static std::vector<std::string> Draggable(const CreationPhaseSubMenuController& menu) {
        std::vector<std::string> open;
        for (const auto& holder : menu.subMenuItemHolders) {
            if (holder && holder->GetComponent<MerrowinDrag>()->Enabled()) open.push_back(holder->ItemName());
        }
        return open;
    }
};

TEST_F(CreationPhaseSubMenuControllerTest, WithTheTutorialOnOnlyTheFirstPartStartsOpen) {
    CreationPhaseSubMenuController* menu = Build(true);
    ASSERT_EQ(menu->subMenuItemHolders.size(), 5u);
    EXPECT_EQ(Draggable(*menu), std::vector<std::string>{"Wheel"});
    for (const auto& holder : menu->subMenuItemHolders) {
        // A locked part stays visible but is dimmed, so its alpha has to agree with its drag
        // state.
        EXPECT_FLOAT_EQ(holder->GetComponent<engine::CanvasGroup>()->Alpha(),
                        holder->ItemName() == "Wheel" ? 1.0f : CreationPhaseSubMenuItemHolder::kLockedAlpha)
            << holder->ItemName();
    }
    // Passing false unlocks. Of the three calls just this one changes anything: "door" differs in
    // case and "Mast" is not in the list, and both are passed over without an error.
    menu->LockMenuItem("Door", false);
    menu->LockMenuItem("door", false);  // names match exactly
    menu->LockMenuItem("Mast", false);
    EXPECT_EQ(Draggable(*menu), (std::vector<std::string>{"Wheel", "Door"}));
}

TEST_F(CreationPhaseSubMenuControllerTest, WithTheTutorialOffEveryPartStartsOpenAndUsedOnesGo) {
    CreationPhaseSubMenuController* menu = Build(false);
    EXPECT_EQ(Draggable(*menu), (std::vector<std::string>{"Wheel", "Door", "Seat", "Roof", "Lamp"}));
    // With false the part stays in the list, so all five are still draggable; the same call with
    // true takes it out.
    menu->RemoveMenuItem("Seat", false);
    EXPECT_EQ(Draggable(*menu).size(), 5u);
    menu->RemoveMenuItem("Seat", true);
    EXPECT_EQ(Draggable(*menu), (std::vector<std::string>{"Wheel", "Door", "Roof", "Lamp"}));
}

}  // namespace
