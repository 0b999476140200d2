/*
 * Shows the decoration spots of the chosen bake and turns Done into a picture followed by the next
 * phase. StartPhase hooks OnDoneClicked to the HUD's button and EndPhase unhooks it. A press hides
 * the menu and hands a callback to the screen capture; that callback moves the game on and brings
 * the menu back. OnClick_Done skips the picture and moves on directly.
 */
#include "arrangement_games/bakery/DecorationPhase.h"

#include <optional>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::BakeryArrangement {

using Core::GameController;
using Core::GameHUDManager;

void DecorationPhase::StartPhase() {
    ::Merrowin::Common::DecorationPhase::StartPhase();
    // The only place the lock opens: after one Done, further presses are ignored until the phase
    // starts again.
    capturing_ = false;
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const int bake = game ? game->SelectedItemId() : 0;
    if (bake == 2) {
        // The spacing is negative by default, which draws the column's entries closer together.
        if (auto* column = verticalLayoutGroup.Get()) column->SetSpacing(spacingValue);
    }
    const std::optional<std::size_t> index =
        game ? game->SelectedIndexIn(parentPlaceHolder.size(), "parentPlaceHolder") : std::nullopt;
    for (std::size_t i = 0; i < parentPlaceHolder.size(); ++i) {
        // With no valid selection the index is empty and every placeholder is hidden.
        if (parentPlaceHolder[i]) parentPlaceHolder[i]->SetActive(index && *index == i);
    }
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        // Removing first keeps a single registration if the phase starts twice without ending; a
        // double one would call the handler twice per press.
        hud->RemoveDoneButtonListener(this, &DecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &DecorationPhase::OnDoneClicked);
    }
}

void DecorationPhase::EndPhase() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &DecorationPhase::OnDoneClicked);
    ::Merrowin::Common::DecorationPhase::EndPhase();
}

// The HUD's canvas and the phase's own menu switch together, since either one left on would appear
// in the picture.
void DecorationPhase::SetMenuShown(bool shown) {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(shown);
    if (engine::Canvas* menu = _menuCanvas.Get()) {
        menu->SetEnabled(shown);
        if (auto* group = menu->GetComponent<engine::CanvasGroup>()) group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void DecorationPhase::OnDoneClicked() {
    // One picture per Done: a second press while the capture runs must not move the game on twice.
    if (capturing_) return;
    capturing_ = true;
    if (auto* baker = BakeryGameController::instance.Get()) baker->DoneClicked();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    SetMenuShown(false);
    // The capture may finish after this phase is gone, so the callback holds a reference and
    // checks it before use. The picture itself is not used here.
    auto moveOn = [self = engine::Ref<DecorationPhase>(this)](const engine::SpritePtr&) {
        DecorationPhase* phase = self.Get();
        if (!phase) return;
        GameController* game = phase->gameController ? phase->gameController.Get() : GameController::Instance();
        if (game) game->ActivateNextPhase();
        // The menu returns only after the next phase has been asked for. The HUD's canvas was
        // hidden with it, so without this call it would stay hidden beyond this phase.
        phase->SetMenuShown(true);
    };
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    // Without a capture manager the callback runs at once with no picture, so Done still moves the
    // game on.
    if (!capture) {
        moveOn(nullptr);
        return;
    }
    capture->ReadPixels(static_cast<int>(_screenshotSize.x), static_cast<int>(_screenshotSize.y), moveOn, true);
}

void DecorationPhase::OnClick_Done() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    if (GameController* game = gameController ? gameController.Get() : GameController::Instance())
        game->ActivateNextPhase();
}

}  // namespace com::Merrowin::BakeryArrangement
