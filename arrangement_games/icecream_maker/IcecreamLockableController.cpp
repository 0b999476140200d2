/*
 * Keeps the tutorial hand on the category named last in the tutorial's done list. Initialize
 * starts a delayed placement, and later uses repeat it until allUsed_ is set.
 */
#include "arrangement_games/icecream_maker/IcecreamLockableController.h"

#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void IcecreamLockableController::Initialize() {
    allUsed_ = false;
    CommonLockableController::Initialize();
    // Just after the base's own first hint.
    Invoke("PointHandAtLastShown", kTutorialDelay * 2, [this] { PointHandAtLastShown(); });
}

void IcecreamLockableController::OnItemUsed(const std::string& categoryName) {
    // Compared before the base handles the use, against the list as it stands at the call. An
    // empty list or a null last holder gives false.
    const bool last =
        !menuItemHolders.empty() && menuItemHolders.back() && menuItemHolders.back()->CategoryName() == categoryName;
    CommonLockableController::OnItemUsed(categoryName);
    // Using the final category is enough, with no count of the others. The flag then holds until
    // Initialize.
    if (last) allUsed_ = true;
    if (!allUsed_) PointHandAtLastShown();
}

void IcecreamLockableController::PointHandAtLastShown() {
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!tutorial || !camera || tutorial->ClickTutorialDoneList.empty()) return;
    const std::string& shown = tutorial->ClickTutorialDoneList.back();
    for (const auto& holder : menuItemHolders) {
        if (holder && holder->CategoryName() == shown) {
            tutorial->ToggleScale(camera->WorldToScreenPoint(holder->GetTransform()->Position()), true);
            return;
        }
    }
}
