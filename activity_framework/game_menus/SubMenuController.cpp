/*
 * Fills the sub-menu panel with the buttons of one category and shows where its items belong.
 * PopulateSubMenu drops the former pool, builds a button per sub-item, gives each the drop targets
 * of the chosen variant and starts the hint on the targets named after the category. It also
 * remembers the category name, which PlayAnimation needs to replay the hint later.
 */
#include "activity_framework/game_menus/SubMenuController.h"

#include <algorithm>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "activity_framework/inventory/SimplePooler.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/rewarded_ads/RewardAdJsonController.h"

namespace com::Merrowin::BakeryArrangement {

namespace {
constexpr engine::Vector3 kPointerPlace{54.2f, 0, 0};
}  // namespace

// Without a game controller the first variant is used. When the controller has no valid index, the
// list size stands in for it, so with three variants the value 3 fails the range check and the
// result is empty.
std::vector<engine::Ref<engine::GameObject>> SubMenuController::ChosenTargets() const {
    const Core::GameController* game = Core::GameController::Instance();
    const std::size_t variant =
        game ? game->SelectedIndexIn(placeHolders.size(), "placeHolders").value_or(placeHolders.size()) : 0;
    if (variant >= placeHolders.size()) return {};
    return placeHolders[variant].PlaceHolder;
}

bool SubMenuController::BadgeAllowed(int index, const std::string& itemName) const {
    const RewardAdJsonController* rewards = RewardAdJsonController::Instance();
    const int freeCount = rewards ? rewards->leftOptionItemsCount : 0;
    LocalDataManager* data = LocalDataManager::Instance();
    // The index starts at 0 and the comparison is strict: with a count of 2, indices 0 to 2 carry
    // no badge and index 3 is the first that can. Without the rewards controller the count is 0. A
    // name in Mylist has been unlocked and loses its badge for good.
    return index > freeCount && NewRemoteServices::ENABLE_REWARD_AD && data && data->SaveData().IsAdAllowed() &&
           data->IsHopscape && std::find(Mylist.begin(), Mylist.end(), itemName) == Mylist.end();
}

void SubMenuController::PopulateSubMenu(InventoryMapper::InventoryLoader* inventory, const std::string& categoryName,
                                        const std::string& tag) {
    PreviousSubMenuName = categoryName;
    itemTag = tag;
    engine::GameObject* content = subMenuItemParent.Get();
    // The old buttons must go before resultPool is replaced below, since the pool is what this
    // class uses to clear them. On the first fill there is no pool yet and this is skipped.
    if (content && content->GetTransform()->ChildCount() > 0 && resultPool) {
        resultPool->ReturnAllToPool();
        resultPool->DestroyPool();
    }
    if (!inventory) return;
    const std::vector<engine::Ref<engine::GameObject>> targets = ChosenTargets();
    for (const auto& category : inventory->getMenuData()) {
        if (category.name != categoryName) continue;
        // Three items hide the arrows, four show them.
        activeArrows = static_cast<int>(category.menuSubItems.size()) > kArrowsAbove;
        if (engine::GameObject* arrows = scrollButtons.Get()) arrows->SetActive(activeArrows);
        if (Up && Down) {
            Up->SetInteractable(false);
            Down->SetInteractable(true);
        }
        resultPool = std::make_shared<Poolsystem::SimplePooler>(subMenuItem.Get(), kPoolSize, content);
        for (std::size_t i = 0; i < category.menuSubItems.size(); ++i) {
            const auto& item = category.menuSubItems[i];
            engine::GameObject* button = resultPool->GetObject(true);
            if (!button) continue;
            // The badge is set either way, so its state does not depend on how the prefab was
            // saved. A prefab without that child simply has no badge.
            if (engine::Transform* badge = button->GetTransform()->Find(kRewardBadge)) {
                badge->GetGameObject()->SetActive(BadgeAllowed(static_cast<int>(i), item.name));
            }
            if (auto* holder = button->GetComponent<SubMenuHolder>()) {
                holder->SetSubMenuView(item.name, item.sprite, tag);
                holder->SetPlaceHolders(targets, scrollRect.Get());
            }
        }
        if (!category.menuSubItems.empty()) {
            // The running hint is hidden first, because StartHints overwrites prevAnim and the old
            // object could then no longer be reached. An empty category leaves the former hint
            // alone.
            if (engine::GameObject* previous = prevAnim.Get()) previous->SetActive(false);
            StartHints(categoryName);
        }
        if (engine::ScrollRect* scroll = scrollRect.Get(); activeArrows && scroll && scroll->Horizontal()) {
            // Jumps to the far end and slides back to the start in 1.5 seconds, passing the whole
            // row before the player's eyes. Rows of three or fewer and vertical lists stay still.
            scroll->SetHorizontalNormalizedPosition(1.0f);
            engine::UiTweens::HorizontalNormalizedPosition(scroll, 0.0f, kSlideSeconds);
        }
    }
}

// A target takes part when its object name equals the category name and it has a PlaceHolder;
// others are passed over. The object StartAnim returns is kept so the next fill can hide it.
void SubMenuController::StartHints(const std::string& categoryName) {
    for (const auto& ref : ChosenTargets()) {
        engine::GameObject* target = ref.Get();
        if (!target || target->Name() != categoryName) continue;
        if (auto* placeHolder = target->GetComponent<FlowerArrangement::PlaceHolder>()) {
            prevAnim = placeHolder->StartAnim();
        }
    }
}

void SubMenuController::PlayAnimation() { StartHints(PreviousSubMenuName); }

void SubMenuController::ResetContentPosition() {
    // 1 is the top of a vertical scroll, so a new category does not open at the former one's
    // position.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void SubMenuController::DisableSubPanel() {
    Resetpointer();
    GetGameObject()->SetActive(false);
}

void SubMenuController::MovePointer(engine::GameObject* category) {
    engine::GameObject* marker = subMenuPointer.Get();
    if (!marker || !category) return;
    // As a child of the category button the marker moves along with it when the column scrolls.
    // The position is local, so it sits 54.2 units to the right of the button's pivot.
    marker->GetTransform()->SetParent(category->GetTransform(), false);
    marker->GetTransform()->SetLocalPosition(kPointerPlace);
    marker->SetActive(true);
}

void SubMenuController::Resetpointer() {
    if (engine::GameObject* marker = subMenuPointer.Get()) marker->SetActive(false);
}

}  // namespace com::Merrowin::BakeryArrangement
