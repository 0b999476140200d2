#include "arrangement_games/juicer/JuicerDecorationPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerMenuItemDragHandler.h"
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
            if (game->placeholders[i]) game->placeholders[i]->SetActive(glass && *glass == i);
        }
        // The glasses stand in one place: only the chosen one's spots may take a garnish.
        const bool known = glass && *glass < glassTargets.size();
        for (const auto& handler : trayHandlers) {
            if (handler)
                handler->SetPlaceHolders(known ? glassTargets[*glass] : std::vector<engine::Ref<engine::GameObject>>{});
        }
    }
    TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (auto* hud = Core::GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!guided);
        hud->RemoveDoneButtonListener(this, &JuicerDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &JuicerDecorationPhase::OnDoneClicked);
    }
    if (guided) tutorial->TogglePointer(true);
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
    if (static_cast<int>(used_.size()) < kCategories) return;
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
}

void JuicerDecorationPhase::OnDoneClicked() {
    if (done_) return;
    done_ = true;
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (auto* game = Core::GameController::Instance()) game->ActivateNextPhase();
}

engine::SpritePtr JuicerDecorationPhase::PlacedSprite(const std::string& itemName) {
    const JuicerDecorationPhase* phase = Instance.Get();
    if (!phase) return nullptr;
    const auto found = phase->placedSprites.find(itemName);
    return found == phase->placedSprites.end() ? nullptr : found->second;
}

}  // namespace com::Merrowin::juicer
