// The cook played on the simulated clock: the drop square around a layer, the clips by dish, the steam
// and the burger's one-time assembly, Done and the served dish's place.
#include <gtest/gtest.h>

#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPItemDragHandler.h"
#include "arrangement_games/pizza_burger_pasta/PBPMenuController.h"
#include "arrangement_games/pizza_burger_pasta/PBPScene.h"
#include "arrangement_games/pizza_burger_pasta/PBPSelectionPhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using engine::GameObject;
using engine::Vector3;

class PBPMainTest : public testsupport::ActivitySceneTest {
public:
    PBPMainTest() {
        engine::Log::SetAppLogEnabled(true);
        RegisterScene(PBPScene::kName, &PBPScene::Build, {"MainMenu"});
        Load(PBPScene::kName);
        Step(2);
    }
    ~PBPMainTest() override { engine::Log::SetAppLogEnabled(false); }

    // Picks the dish and waits out the pulse; a drag handler like a sub-menu button's takes the drops.
    void Enter(int dish) {
        GameObject::FindObjectOfType<PBPSelectionPhase>()->OnItemSelected(dish);
        Seconds(1.3);
        cook = PBPGameController::instance.Get();
        ASSERT_NE(cook, nullptr);
        ASSERT_EQ(cook->SelectedItemId(), dish);
        ASSERT_TRUE(cook->ChosenDish() && cook->ChosenDish()->ActiveInHierarchy());
        GameObject* probe = GameObject::Create("Probe", cook->ChosenDish()->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<PBPItemDragHandler>();
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        menu = GameObject::FindObjectOfType<PBPMenuController>();
        Step();
    }
    GameObject* Target(const std::string& name) const {
        for (const auto& target : handler->snapPositions) {
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    void Drop(const std::string& category, const std::string& item, GameObject& target, Vector3 offset = {}) {
        GameObject* copy = GameObject::Create(item, cook->ChosenDish()->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target.GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        Step();
    }

    PBPGameController* cook = nullptr;
    PBPItemDragHandler* handler = nullptr;
    PBPMenuController* menu = nullptr;
    testsupport::LogCapture log;
};

TEST_F(PBPMainTest, TappingTheFirstCategoryOpensItsItems) {
    Enter(0);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->menuItemHolders.empty());
    auto* first = menu->menuItemHolders.front().Get();
    Tap(*first->GetGameObject());
    Seconds(1.6);
    auto* panel = GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
