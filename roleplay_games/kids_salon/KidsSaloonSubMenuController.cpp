/*
 * Leads the cleaning through the tools in strip order. Initialize hands the chosen kid's targets
 * to the slots and opens only the first; from then on OnItemUsed locks the used tool, opens the
 * next and moves the tutorial hand to it. After the last tool it ends the timer, books the click
 * on the Done button and hides the strip. The kid comes from KidsSaloonGameController, so a
 * selection has to be made before Start for the targets to reach the slots.
 */
#include "roleplay_games/kids_salon/KidsSaloonSubMenuController.h"

#include <optional>

#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "roleplay_games/kids_salon/BubbleController.h"
#include "roleplay_games/kids_salon/KidsSaloonCleaningPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"

namespace {

constexpr double kShowerEffectSeconds = 1.5;

}  // namespace

void KidsSaloonSubMenuController::Start() {
    Initialize();
    sp = this;
}

void KidsSaloonSubMenuController::OnDestroy() {
    // Clears sp only while it still points here, so a strip that started later keeps its place.
    if (sp.Get() == this) sp = nullptr;
}

void KidsSaloonSubMenuController::Initialize() {
    const KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    // Without a game or a valid selection the targets stay unset, but the locks and the hand are
    // still set up.
    const std::optional<std::size_t> kid = game ? game->SelectedIndexIn(targets.size(), "tool targets") : std::nullopt;
    for (std::size_t i = 0; i < subMenuItemHolders.size(); ++i) {
        KidsSaloonSubMenuItemHolder* slot = subMenuItemHolders[i].Get();
        if (!slot) continue;
        // The first tool is always dropped: its copy lands on the kid.
        if (auto* spawner = slot->GetComponent<com::Merrowin::BakeryArrangement::SubMenuHolder>()) {
            spawner->spawnAlwaysDraggableItems = spawnAlwaysDraggableObjects && i > 0;
            if (kid) spawner->SetPlaceHolders(targets[*kid], nullptr);
        }
        slot->LockMenuItem(i != 0);
    }
    Guide(0);
}

void KidsSaloonSubMenuController::Guide(std::size_t slot) {
    TutorialController* tutorial = TutorialController::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!tutorial || !tutorial->IsTutorialOn() || !camera || slot >= subMenuItemHolders.size()) return;
    KidsSaloonSubMenuItemHolder* holder = subMenuItemHolders[slot].Get();
    if (!holder) return;
    // The hand lives on the overlay, in screen pixels.
    tutorial->ToggleScale(camera->WorldToScreenPoint(holder->GetTransform()->Position()), true);
    tutorial->TogglePointer(true);
}

std::vector<std::string> KidsSaloonSubMenuController::ToolNames() const {
    std::vector<std::string> names;
    // An empty slot yields an empty name instead of being skipped, so that the index of a name is
    // also the index of its slot.
    for (const auto& slot : subMenuItemHolders) names.push_back(slot ? slot->ItemName() : std::string());
    return names;
}

KidsSaloonSubMenuItemHolder* KidsSaloonSubMenuController::Slot(const std::string& itemName) const {
    for (const auto& slot : subMenuItemHolders) {
        if (slot && slot->ItemName() == itemName) return slot.Get();
    }
    return nullptr;
}

void KidsSaloonSubMenuController::LockMenuItem(const std::string& itemName, bool shouldLock) {
    if (KidsSaloonSubMenuItemHolder* slot = Slot(itemName)) slot->LockMenuItem(shouldLock);
    engine::Log::Info("Item_name : " + itemName + "  shouldLock : " + (shouldLock ? "True" : "False"));
    // Locking the shower, not opening it, shows the effect, and a timed call hides it again.
    if (itemName == "Shower" && shouldLock) {
        if (engine::GameObject* shown = effect.Get()) {
            shown->SetActive(true);
            Invoke("HideShowerEffect", kShowerEffectSeconds, [this] {
                if (engine::GameObject* hidden = effect.Get()) hidden->SetActive(false);
            });
        }
    }
}

void KidsSaloonSubMenuController::OnItemUsed(const std::string& itemName) {
    KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    if (BubbleController* foam = game ? BubbleController::Of(game->SelectedOf(bubbleRoots)) : nullptr) {
        foam->FinishTool(itemName);
    }
    const std::vector<std::string> tools = ToolNames();
    const std::size_t n = tools.size();
    TutorialController* tutorial = TutorialController::Instance();
    // With 4 tools and the one at index 1 used, this locks 0 and 1, opens 2, guides to it and
    // returns without touching 3. Only for the last tool or an unknown name does the loop run out,
    // leaving all slots locked.
    for (std::size_t i = 0; i < n; ++i) {
        LockMenuItem(tools[i], true);
        if (tools[i] == itemName && i + 1 < n) {
            if (i == 0) {
                if (KidsSaloonCleaningPhase* phase = KidsSaloonCleaningPhase::sp.Get()) phase->TimerUiStats(true);
            }
            LockMenuItem(tools[i + 1], false);
            Guide(i + 1);
            OnRightArrowClicked();
            // Reaching the last slot counts a second press: with 4 tools this happens at index 2.
            if (i + 2 == n) OnRightArrowClicked();
            return;
        }
    }
    // The last tool, or a name the strip does not hold: the cleaning is over either way.
    engine::Log::Info("the timer is done");
    if (KidsSaloonCleaningPhase* phase = KidsSaloonCleaningPhase::sp.Get()) phase->TimerUiStats(false);
    if (n > 0) LockMenuItem(tools[0], false);
    if (tutorial) tutorial->TogglePointer(false);
    if (game) {
        // The delayed call belongs to the game controller rather than to the strip, which is
        // switched off below. The Ref and the button are checked when the delay ends, as either
        // may be gone by then.
        game->Invoke("CleanDone", KidsSaloonTable::kProfile.cleanDoneDelay, [ref = engine::Ref(game)] {
            KidsSaloonGameController* live = ref.Get();
            if (engine::Button* done = live ? live->cleanPhaseDoneBtn.Get() : nullptr) done->OnClick().Invoke();
        });
    }
    GetGameObject()->SetActive(false);
}

void KidsSaloonSubMenuController::OnRightArrowClicked() {
    // The whole strip fits on the screen: the arrow only counts its presses.
    ++rightArrowClicks;
}
