/*
 * Runs the menu as a chain: OnItemUsed opens the category after the used one and moves the hand to
 * it, and the end of the chain goes to AllDone, which unlocks everything and leads to
 * SetDoneButton and PointerToDone. Which categories the hand has shown is kept in
 * MenuTutorialController's ClickTutorialDoneList, not in this class. Two hands are involved: the
 * menu tutorial's, moved by ToggleScale, and the TutorialController's pointer, placed by
 * PointerToDone. An active scene's hooks can change the delay and the way Done is offered.
 */
#include "activity_framework/game_menus/CommonLockableController.h"

#include <algorithm>
#include <vector>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace {

using com::Merrowin::BakeryArrangement::MenuItemHolder;
using com::Merrowin::Core::GameHUDManager;

using com::Merrowin::Core::SceneHooks;

MenuTutorialController* MenuTutorial() { return MenuTutorialController::instance.Get(); }

bool TutorialOn() {
    const MenuTutorialController* tutorial = MenuTutorial();
    return tutorial && tutorial->IsTutorialOn();
}

// Without a menu tutorial nothing counts as seen; PointAt then does nothing, so the chain still
// advances.
bool Seen(const std::string& name) {
    const MenuTutorialController* tutorial = MenuTutorial();
    if (!tutorial) return false;
    const auto& list = tutorial->ClickTutorialDoneList;
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The hand pulses over a category button and remembers it was shown.
void PointAt(const MenuItemHolder& holder) {
    MenuTutorialController* tutorial = MenuTutorial();
    if (!tutorial) return;
    tutorial->ToggleScale(holder.GetTransform()->Position(), true);
    tutorial->ClickTutorialDoneList.push_back(holder.CategoryName());
}

// Puts the hand back without adding the name again. If the last name shown belongs to no category
// of this menu, the hand stays where it is.
void PointAtLastShown(const com::Merrowin::Core::LockableMenuController& menu) {
    MenuTutorialController* tutorial = MenuTutorial();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    const std::string& last = tutorial->ClickTutorialDoneList.back();
    for (const auto& holder : menu.menuItemHolders) {
        if (holder && holder->CategoryName() == last) {
            tutorial->ToggleScale(holder->GetTransform()->Position(), true);
            return;
        }
    }
}

}  // namespace

void CommonLockableController::Initialize() {
    LockableMenuController::Initialize();
    Invoke("CheckAndPlayTutorial", kTutorialDelay, [this] { CheckAndPlayTutorial(); });
}

void CommonLockableController::CheckAndPlayTutorial() {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(true);
    if (MenuItemHolder* first = HolderAt(0)) PointAt(*first);
}

void CommonLockableController::OnItemUsed(const std::string& categoryName) {
    // Stops one short of the end because each step needs a successor; writing n + 1 also keeps an
    // empty list from wrapping below zero.
    for (std::size_t n = 0; n + 1 < menuItemHolders.size(); ++n) {
        MenuItemHolder* used = HolderAt(n);
        if (!used || used->CategoryName() != categoryName) continue;
        MenuItemHolder* next = HolderAt(n + 1);
        if (!next) break;
        // Has to be read before PointAt, which adds the name to the list. With categories A, B, C
        // and the tutorial on, the first use of A locks A, opens B and points at it; a second use
        // finds B seen, so A is unlocked and the hand is not moved.
        const bool seen = Seen(next->CategoryName());
        if (TutorialOn()) used->LockMenuItem(!seen);
        next->LockMenuItem(false);
        if (!seen) PointAt(*next);
        return;
    }
    // The last category, or a name no category has.
    AllDone();
}

void CommonLockableController::AllDone() {
    for (const auto& holder : menuItemHolders) {
        if (holder) holder->LockMenuItem(false);
    }
    // Hides the pointer; the flag is cleared when a PointerToDone run finishes, so later
    // completions skip this.
    if (FirstTimeTutorialIsDisabled) StartCoroutine(PointerToDone(false));
    if (TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->pointer) {
        tutorial->pointer->SetActive(false);
    }
    const SceneHooks::Hooks* hooks = SceneHooks::Active();
    // A scene that supplies doneOfferDelay sets the timing by itself: neither FirstTimeDoneEnabled
    // nor menuCompleted is used on this branch.
    if (hooks && hooks->doneOfferDelay) {
        if (const double delay = hooks->doneOfferDelay(); delay > 0) {
            Invoke("SetDoneButton", delay, [this] { SetDoneButton(); });
        } else {
            SetDoneButton();
        }
    } else {
        if (FirstTimeDoneEnabled) {
            // Cleared before the delayed call, so a further completion during the wait goes
            // straight to SetDoneButton.
            FirstTimeDoneEnabled = false;
            Invoke("SetDoneButton", kFirstDoneDelay, [this] { SetDoneButton(); });
        } else {
            SetDoneButton();
        }
        if (hooks && hooks->menuCompleted) hooks->menuCompleted(*this);
    }
    GameHUDManager* hud = GameHUDManager::SP.Get();
    if (!hud) return;
    // One listener however often the menu completes.
    hud->RemoveDoneButtonListener(this, &CommonLockableController::DoneTapped);
    hud->AddOnDoneClickedListener(this, &CommonLockableController::DoneTapped);
    if (MenuTutorialController* tutorial = MenuTutorial()) tutorial->ToggleScale(hud->GetDoneButtonPosition(), true);
}

void CommonLockableController::DoneTapped() {
    if (MenuTutorialController* tutorial = MenuTutorial()) tutorial->CanShowTutorial(false);
}

void CommonLockableController::SetDoneButton() {
    GameHUDManager* hud = GameHUDManager::SP.Get();
    if (hud && !hud->doneButtonEnabled) {
        if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->offerDone) {
            // A refused offer ends here, so the hand is not sent to a button that was not offered.
            if (!hooks->offerDone(*this)) return;
        } else {
            hud->SetActiveDoneButton(true);
        }
    }
    StartCoroutine(PointerToDone(true));
}

engine::Routine CommonLockableController::PointerToDone(bool show) {
    // Held as a reference because the tutorial may be destroyed during the wait; it is fetched
    // again and tested afterwards, as is the HUD.
    const engine::Ref<TutorialController> held = TutorialController::Instance();
    if (held && held->IsTutorialOn() && held->pointer) {
        held->pointer->SetActive(false);
        co_await engine::Wait::Seconds(kPointerToDoneDelay);
        GameHUDManager* hud = GameHUDManager::SP.Get();
        TutorialController* tutorial = held.Get();
        if (tutorial && tutorial->pointer && hud) {
            engine::Transform* hand = tutorial->pointer->GetTransform();
            hand->SetPosition(hud->GetDoneButtonPosition());
            // A target object set on the HUD overrides the Done button's own position.
            if (hud->TargetPointerobject) hand->SetPosition(hud->TargetPointerobject->GetTransform()->Position());
            tutorial->pointer->SetActive(show);
        }
    }
    FirstTimeTutorialIsDisabled = false;
    // Also reached when the tutorial is off. Resetting the flag lets the next SetDoneButton offer
    // the button again.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->doneButtonEnabled = false;
}

void CommonLockableController::OnCloseBtnClick() {
    MenuController::OnCloseBtnClick();
    PointAtLastShown(*this);
}
