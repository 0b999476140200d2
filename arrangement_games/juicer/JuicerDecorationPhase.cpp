/*
 * Lets the player garnish the chosen glass and leads on once the done button is pressed.
 * StartPhase shows that glass and gives its spots to the tray's handlers; OnItemUsed then gathers
 * the categories used, and enough of them bring up the done button. During the tutorial GuideNext
 * reads the same set to choose where the hand points. EndPhase takes back the button's listener
 * and hides the glasses.
 */
#include "arrangement_games/juicer/JuicerDecorationPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerMenuItemDragHandler.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"

namespace com::Merrowin::juicer {

void JuicerDecorationPhase::StartPhase() {
    Instance = this;
    DecorationPhase::StartPhase();
    used_.clear();
    done_ = false;
    JuicerGameController* game = JuicerGameController::instance.Get();
    if (game) {
        game->shakeObj = ShakeObject;
        const auto glass = game->SelectedIndexIn(game->placeholders.size(), "placeholders");
        for (std::size_t i = 0; i < game->placeholders.size(); ++i) {
            // With no valid selection the comparison fails for each glass, so none is shown.
            if (game->placeholders[i]) game->placeholders[i]->SetActive(glass && *glass == i);
        }
        // The glasses stand in one place: only the chosen one's spots may take a garnish.
        const bool known = glass && *glass < glassTargets.size();
        // A glass without a target list gets an empty one, which also replaces the spots the
        // handlers had from an earlier glass.
        spots_ = known ? glassTargets[*glass] : std::vector<engine::Ref<engine::GameObject>>{};
        for (const auto& handler : trayHandlers) {
            if (handler) handler->SetPlaceHolders(spots_);
        }
    }
    TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (auto* hud = Core::GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!guided);
        // Removed before it is added, so starting the phase again does not leave the listener
        // registered twice.
        hud->RemoveDoneButtonListener(this, &JuicerDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &JuicerDecorationPhase::OnDoneClicked);
    }
    if (guided) GuideNext();
}

// Points the hand from the tray to the spot for the first category not used yet, fruits before
// decorations, and at the done button when both are used.
void JuicerDecorationPhase::GuideNext() {
    JuicerTutorialManager* tutorial = JuicerTutorialManager::instance.Get();
    if (!tutorial || !tutorial->IsTutorialOn()) return;
    for (const char* category : {JuicerTable::kFruits, JuicerTable::kJuiceDecor}) {
        if (used_.count(category) != 0) continue;
        engine::Transform* from = nullptr;
        for (const auto& handler : trayHandlers) {
            const auto* item = handler ? handler->GetComponent<BakeryArrangement::DraggableItem>() : nullptr;
            if (item && item->optionName == category) {
                from = handler->GetTransform();
                break;
            }
        }
        engine::Transform* to = nullptr;
        for (const auto& spot : spots_) {
            // Spots are matched by object name, which therefore has to equal the category; of
            // several matches the last one is taken.
            if (spot && spot->Name() == category) to = spot->GetTransform();
        }
        // With the item or its spot missing, the hand is left as it is and the next category is
        // not tried.
        if (!from || !to) return;
        tutorial->SetPath(from, to);
        tutorial->TogglePointer(true);
        return;
    }
    if (auto* hud = Core::GameHUDManager::SP.Get()) {
        tutorial->ToggleScale(hud->GetDoneButtonPosition(), true);
        tutorial->TogglePointer(true);
    }
}

void JuicerDecorationPhase::EndPhase() {
    if (auto* hud = Core::GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &JuicerDecorationPhase::OnDoneClicked);
    DecorationPhase::EndPhase();
    if (JuicerGameController* game = JuicerGameController::instance.Get()) {
        for (const auto& glass : game->placeholders) {
            if (glass) glass->SetActive(false);
        }
    }
}

void JuicerDecorationPhase::OnItemUsed(const std::string& category) {
    used_.insert(category);
    // A set counts each category once, so two fruits still count as one.
    if (static_cast<int>(used_.size()) >= kCategories) {
        if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
    }
    // A decoration leaves the hand hidden; a fruit brings it back for what comes next.
    if (category != JuicerTable::kJuiceDecor) GuideNext();
}

void JuicerDecorationPhase::OnDoneClicked() {
    // A second press must not skip a phase; the flag is cleared only when this phase starts again.
    if (done_) return;
    done_ = true;
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (auto* game = Core::GameController::Instance()) game->ActivateNextPhase();
}

// Static, so it answers from the phase that started last; null before there is one or when the
// item has no picture listed.
engine::SpritePtr JuicerDecorationPhase::PlacedSprite(const std::string& itemName) {
    const JuicerDecorationPhase* phase = Instance.Get();
    if (!phase) return nullptr;
    const auto found = phase->placedSprites.find(itemName);
    return found == phase->placedSprites.end() ? nullptr : found->second;
}

}  // namespace com::Merrowin::juicer
