/*
 * Leads the player through the categories one at a time and unlocks more as they are used. A used
 * category arrives in OnItemUsed, which records it, points the tutorial at the next unused one and
 * then either opens further buttons or, once the count reaches the number of buttons, brings up
 * Done. The set of used names drives both the hint and the unlocking; disabling the component
 * empties it, so counting starts again.
 */
#include "activity_framework/game_menus/ScrollLockableMenuController.h"

#include <algorithm>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::Core {

namespace {

constexpr const char* kKidsRoom = "KidsRoomArrangement";

bool InKidsRoom() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == kKidsRoom;
}

}  // namespace

void ScrollLockableMenuController::Initialize() {
    LockableMenuController::Initialize();
    Invoke("CheckAndPlayTutorial", kTutorialDelay, [this] { CheckAndPlayTutorial(); });
    const MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    // The flag keeps a repeated Initialize from adding the listener twice, and tells OnItemUsed
    // whether there is one to remove. The arrow is hooked only if the tutorial is on at this
    // moment.
    if (tutorial && tutorial->IsTutorialOn() && _downArrowButton && !arrowListening_) {
        _downArrowButton->OnClick().Add(this, &ScrollLockableMenuController::DownArrowTapped);
        arrowListening_ = true;
    }
}

void ScrollLockableMenuController::DownArrowTapped() {
    Invoke("CheckAndPlayTutorial", kArrowTutorialDelay, [this] { CheckAndPlayTutorial(); });
}

void ScrollLockableMenuController::CheckAndPlayTutorial() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    // Stops at the first button in inventory order whose name is not in _itemsUsed. With A used
    // and B and C unused, the hand goes to B, and B becomes the last entry of
    // ClickTutorialDoneList, which OnCloseBtnClick reads back. With none left, nothing happens.
    for (const auto& holder : menuItemHolders) {
        if (!holder || _itemsUsed.count(holder->CategoryName()) != 0) continue;
        if (tutorial) {
            tutorial->ToggleScale(holder->GetTransform()->Position(), true);
            tutorial->ClickTutorialDoneList.push_back(holder->CategoryName());
        }
        return;
    }
}

void ScrollLockableMenuController::OnItemUsed(const std::string& categoryName) {
    // Inserted before the tutorial check, or the hint would point at the category just used. A set
    // ignores repeats, so using one category twice counts once; labels must be distinct for the
    // count to reach the number of buttons.
    _itemsUsed.insert(categoryName);
    CheckAndPlayTutorial();
    const std::size_t used = _itemsUsed.size();
    const std::size_t count = menuItemHolders.size();
    if (used < count) {
        if (InKidsRoom()) {
            // The number used doubles as the index to open: after two distinct categories, index
            // 2, the third button, unlocks. Using an old category again only reopens the same one.
            if (BakeryArrangement::MenuItemHolder* next = HolderAt(used)) next->LockMenuItem(false);
        } else if (static_cast<int>(used) == _lockLimit) {
            // With five categories and a lock limit of 1, the first use opens indices 3 and 4
            // together. Indices 0 to 2 are not touched here, so they keep the state the inventory
            // gave them.
            for (std::size_t n = kBatchFrom; n < count; ++n) {
                if (BakeryArrangement::MenuItemHolder* later = HolderAt(n)) later->LockMenuItem(false);
            }
        }
        return;
    }
    if (_downArrowButton && arrowListening_) {
        _downArrowButton->OnClick().Remove(this, &ScrollLockableMenuController::DownArrowTapped);
        arrowListening_ = false;
    }
    GameHUDManager* hud = GameHUDManager::SP.Get();
    if (hud) hud->SetActiveDoneButton(true);
    if (InKidsRoom()) {
        if (auto* audio = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) audio->PlayClapSound();
    }
    if (!hud) return;
    // Removing before adding leaves a single DoneTapped listener, because this point is reached
    // again each time a category is used after the last one.
    hud->RemoveDoneButtonListener(this, &ScrollLockableMenuController::DoneTapped);
    hud->AddOnDoneClickedListener(this, &ScrollLockableMenuController::DoneTapped);
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (tutorial) tutorial->ToggleScale(hud->GetDoneButtonPosition(), true);
    if (tutorial && tutorial->pointer && hud->TargetPointerobject) {
        tutorial->pointer->GetTransform()->SetPosition(hud->TargetPointerobject->GetTransform()->Position());
    }
}

void ScrollLockableMenuController::DoneTapped() {
    if (MenuTutorialController* tutorial = MenuTutorialController::instance.Get()) tutorial->CanShowTutorial(false);
}

// A second tap on the open category also lands here, through SetMenuItemHolder. The hand returns
// to the category it was last sent to; if that button is no longer in the list, it stays where it
// is.
void ScrollLockableMenuController::OnCloseBtnClick() {
    MenuController::OnCloseBtnClick();
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (!tutorial || tutorial->ClickTutorialDoneList.empty()) return;
    const std::string& last = tutorial->ClickTutorialDoneList.back();
    for (const auto& holder : menuItemHolders) {
        if (holder && holder->CategoryName() == last) {
            tutorial->ToggleScale(holder->GetTransform()->Position(), true);
            return;
        }
    }
}

}  // namespace com::Merrowin::Core
