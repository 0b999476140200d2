/*
 * Leads through the styling categories in order, fills the item panel for the one tapped and
 * offers Done at the end. Progress is the set of names in _itemsUsed: OnItemUsed adds to it,
 * unlocks the following holder and calls OfferDone when the set becomes complete. Initialize puts
 * all of this back; it runs from Start and again when the styling phase starts, so it has to bear
 * repeated calls.
 */
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"

#include <optional>

#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuItemHolder.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

void KidsSaloonMenuController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void KidsSaloonMenuController::Initialize() {
    _itemsUsed.clear();
    openCategory.clear();
    for (std::size_t i = 0; i < menuItemHolders.size(); ++i) {
        if (KidsSaloonMenuItemHolder* holder = menuItemHolders[i].Get()) holder->LockMenuItem(i != 0);
    }
    if (engine::GameObject* panel = subMenuPanel.Get()) panel->SetActive(false);
}

bool KidsSaloonMenuController::OpenCategory(const KidsSaloonMenuItemHolder& holder) {
    // A negative index turns into a huge value here, so the single comparison below rejects both
    // ends of the range.
    const std::size_t category = static_cast<std::size_t>(holder.index);
    engine::GameObject* panel = subMenuPanel.Get();
    if (!panel || category >= items.size()) return false;
    const KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    const std::optional<std::size_t> kid =
        game ? game->SelectedIndexIn(targets.size(), "styling targets") : std::nullopt;
    // With no controller or no selected kid the slots get an empty target list, and the panel
    // still opens.
    std::vector<engine::Ref<engine::GameObject>> chosen =
        kid ? targets[*kid] : std::vector<engine::Ref<engine::GameObject>>{};
    const std::vector<Entry>& entries = items[category];
    // With six slots and four items, slots 4 and 5 are switched off; items beyond the last slot
    // aren't shown.
    for (std::size_t i = 0; i < subMenuSlots.size(); ++i) {
        com::Merrowin::BakeryArrangement::SubMenuHolder* slot = subMenuSlots[i].Get();
        if (!slot) continue;
        const bool used = i < entries.size();
        slot->GetGameObject()->SetActive(used);
        if (!used) continue;
        slot->SetSubMenuView(entries[i].name, entries[i].icon, holder.CategoryName());
        slot->SetPlaceHolders(chosen, nullptr);
    }
    openCategory = holder.CategoryName();
    panel->SetActive(true);
    // Still false if a parent of the panel is inactive.
    return panel->ActiveInHierarchy();
}

void KidsSaloonMenuController::OnItemUsed(const std::string& categoryName) {
    // Taken before the insert, so only the call that completes the set offers Done; using a
    // category again changes nothing.
    const bool wasDone = AllUsed();
    _itemsUsed.insert(categoryName);
    for (std::size_t i = 0; i < menuItemHolders.size(); ++i) {
        KidsSaloonMenuItemHolder* holder = menuItemHolders[i].Get();
        if (!holder || holder->CategoryName() != categoryName) continue;
        if (i + 1 < menuItemHolders.size() && menuItemHolders[i + 1]) menuItemHolders[i + 1]->LockMenuItem(false);
    }
    if (!wasDone && AllUsed()) OfferDone();
}

void KidsSaloonMenuController::OfferDone() {
    const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    const double delay = zoom && zoom->zoomedIn ? KidsSaloonGameController::kDoneAfterZoomSeconds : 0.0;
    engine::Log::Info("kids salon: styled");
    // The HUD and the controller are looked up when the delay ends, since either may be gone by
    // then.
    Invoke("OfferDone", delay, [] {
        if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
        if (KidsSaloonGameController* game = KidsSaloonGameController::instance.Get(); game && game->AreaStarEffect)
            game->AreaStarEffect->SetActive(true);
    });
}
