/*
 * Runs the furnishing from the chosen room to the finished picture. StartPhase shows one room
 * group and hooks up Done; with the tutorial on, a coroutine then places the hand, and GuideNext
 * moves it on after later calls. Done hides the menu and the overlay, asks for the capture and
 * leaves the rest to a callback, which activates the next phase and shows both again. The static
 * queries read the room from the registered instance, so they answer only once a phase has set it.
 */
#include "arrangement_games/kids_room/KidsRoomDecorationPhase.h"

#include <optional>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/ScrollLockableMenuController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/pages/ManagerFactory.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

void KidsRoomDecorationPhase::StartPhase() {
    Instance = this;
    DecorationPhase::StartPhase();
    capturing_ = false;
    // The controller set on the phase comes first; the global one is the fallback.
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const std::optional<std::size_t> room =
        game ? game->SelectedIndexIn(_placeHolders.size(), "_placeHolders") : std::nullopt;
    engine::GameObject* open = room ? _placeHolders[room.value()].Get() : nullptr;
    // Without a usable selection `open` is null, so every group is switched off.
    for (const auto& group : _placeHolders) {
        if (group) group->SetActive(group.Get() == open);
    }
    // A missed drop shakes the open room.
    if (game && open) game->shakeObj = open;
    TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!guided);
        // Removed before it is added, so that starting the phase again does not leave two
        // listeners and run Done twice.
        hud->RemoveDoneButtonListener(this, &KidsRoomDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &KidsRoomDecorationPhase::OnDoneClicked);
    }
    if (guided) {
        tutorial->EnableTutorial();
        StartCoroutine(GuideAfterMenuBuilt());
    }
}

engine::Routine KidsRoomDecorationPhase::GuideAfterMenuBuilt() {
    // The menu makes its buttons on its first frame.
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    GuideNext();
}

void KidsRoomDecorationPhase::GuideNext() {
    TutorialController* tutorial = TutorialController::Instance();
    com::Merrowin::Core::ScrollLockableMenuController* categories = menu.Get();
    if (!tutorial || !tutorial->IsTutorialOn() || !categories) return;
    const engine::Camera* camera = engine::Camera::Main();
    for (const auto& holder : categories->menuItemHolders) {
        // Dead holders are passed over like used ones. With three categories and the first one
        // used, the hand goes to the second.
        if (!holder || categories->_itemsUsed.count(holder->CategoryName()) != 0) continue;
        // The hand lives on the overlay, in screen pixels; the menu on the scene's camera canvas.
        if (!camera) return;
        tutorial->ToggleScale(camera->WorldToScreenPoint(holder->GetTransform()->Position()), true);
        tutorial->TogglePointer(true);
        return;
    }
    // Reached only when the loop finds no unused category. Done's position is handed over as it
    // is, with no camera conversion.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) tutorial->ToggleScale(hud->GetDoneButtonPosition(), true);
}

void KidsRoomDecorationPhase::EndPhase() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &KidsRoomDecorationPhase::OnDoneClicked);
    DecorationPhase::EndPhase();
}

int KidsRoomDecorationPhase::ActiveRoom() {
    const KidsRoomDecorationPhase* phase = Instance.Get();
    if (!phase) return -1;
    // The open room is read from the groups' own active flags rather than stored. StartPhase
    // leaves one group active, so the first hit is the answer: with the second group on, the
    // result is 1.
    for (std::size_t i = 0; i < phase->_placeHolders.size(); ++i) {
        const engine::GameObject* group = phase->_placeHolders[i].Get();
        if (group && group->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* KidsRoomDecorationPhase::RoomGroup(int room) {
    const KidsRoomDecorationPhase* phase = Instance.Get();
    // The negative check must come before the cast, which would turn -1 into a huge index. It also
    // lets callers pass ActiveRoom's -1 straight in and get null.
    if (!phase || room < 0 || static_cast<std::size_t>(room) >= phase->_placeHolders.size()) return nullptr;
    return phase->_placeHolders[static_cast<std::size_t>(room)].Get();
}

void KidsRoomDecorationPhase::SetActiveUIElements(bool active) {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(active);
    if (engine::Canvas* menu = _menuCanvas.Get()) {
        menu->SetEnabled(active);
        // A canvas nested in the scene's still draws with it: its group's alpha takes it out of the picture.
        if (auto* group = menu->GetComponent<engine::CanvasGroup>()) group->SetAlpha(active ? 1.0f : 0.0f);
    }
}

void KidsRoomDecorationPhase::OnDoneClicked() {
    // One picture per Done: a second press while the capture runs must not move the game on twice.
    if (capturing_) return;
    // Stays set after the capture ends; StartPhase clears it for the next round.
    capturing_ = true;
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    // The hand's work is done; it must not wait on Done behind the result.
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    SetActiveUIElements(false);
    // The capture may answer after this phase is gone, so the callback holds a Ref and gives up
    // when it is empty.
    auto moveOn = [self = engine::Ref<KidsRoomDecorationPhase>(this)](const engine::SpritePtr&) {
        KidsRoomDecorationPhase* phase = self.Get();
        if (!phase) return;
        GameController* game = phase->gameController ? phase->gameController.Get() : GameController::Instance();
        // The next phase is activated before the menu and the overlay are shown again.
        if (game) game->ActivateNextPhase();
        phase->SetActiveUIElements(true);
    };
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    // Without a capture manager the game still moves on, only without a new picture. The callback
    // ignores its sprite, so null will do.
    if (!capture) {
        moveOn(nullptr);
        return;
    }
    capture->ReadPixels(static_cast<int>(_screenshotSize.x), static_cast<int>(_screenshotSize.y), moveOn, true);
}
