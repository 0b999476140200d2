/*
 * Runs the decorating step. The chosen party's group is the one left active, and that active group
 * is then the record of the choice which ActiveParty reads back. Done hides the menu and the
 * overlay and asks for a screen capture; the capture's callback moves the game on first and then
 * brings both back. The static lookups go through Instance, so they answer -1 or null while no
 * phase has set it.
 */
#include "arrangement_games/birthday_party/BirthdayPartyDecorationPhase.h"

#include <optional>

#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/pages/ManagerFactory.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

void BirthdayPartyDecorationPhase::StartPhase() {
    Instance = this;
    DecorationPhase::StartPhase();
    capturing_ = false;
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const std::optional<std::size_t> party =
        game ? game->SelectedIndexIn(_placeHolders.size(), "_placeHolders") : std::nullopt;
    // Without a valid choice `open` stays null, which equals no group that exists, so the loop
    // hides them all and the shake target is left as it was.
    engine::GameObject* open = party ? _placeHolders[party.value()].Get() : nullptr;
    for (const auto& group : _placeHolders) {
        if (group) group->SetActive(group.Get() == open);
    }
    // A missed drop shakes the open party.
    if (game && open) game->shakeObj = open;
    const TutorialController* tutorial = TutorialController::Instance();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(!(tutorial && tutorial->IsTutorialOn()));
        // Removing first keeps the listener to a single registration if the phase starts again
        // without an EndPhase in between.
        hud->RemoveDoneButtonListener(this, &BirthdayPartyDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &BirthdayPartyDecorationPhase::OnDoneClicked);
    }
}

void BirthdayPartyDecorationPhase::EndPhase() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(this, &BirthdayPartyDecorationPhase::OnDoneClicked);
    Phase::EndPhase();
}

int BirthdayPartyDecorationPhase::ActiveParty() {
    const BirthdayPartyDecorationPhase* phase = Instance.Get();
    if (!phase) return -1;
    // The index of the first active group is the party id. A null entry is skipped but still
    // counts, so later ids do not shift.
    for (std::size_t i = 0; i < phase->_placeHolders.size(); ++i) {
        const engine::GameObject* group = phase->_placeHolders[i].Get();
        if (group && group->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* BirthdayPartyDecorationPhase::PartyGroup(int party) {
    const BirthdayPartyDecorationPhase* phase = Instance.Get();
    if (!phase || party < 0 || static_cast<std::size_t>(party) >= phase->_placeHolders.size()) return nullptr;
    return phase->_placeHolders[static_cast<std::size_t>(party)].Get();
}

void BirthdayPartyDecorationPhase::SetActiveUIElements(bool active) {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(active);
    if (engine::Canvas* menu = _menuCanvas.Get()) {
        menu->SetEnabled(active);
        // A canvas nested in the scene's still draws with it: its group's alpha takes it out of the picture.
        if (auto* group = menu->GetComponent<engine::CanvasGroup>()) group->SetAlpha(active ? 1.0f : 0.0f);
    }
}

void BirthdayPartyDecorationPhase::OnDoneClicked() {
    // One picture per Done: a second press while the capture runs must not move the game on twice.
    if (capturing_) return;
    // Nothing in this method clears the flag again; StartPhase does, so Done answers once for each
    // start of the phase.
    capturing_ = true;
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    SetActiveUIElements(false);
    // The callback may run after the phase is gone, so it holds a Ref and looks the phase up again
    // instead of using `this`.
    auto moveOn = [self = engine::Ref<BirthdayPartyDecorationPhase>(this)](const engine::SpritePtr&) {
        BirthdayPartyDecorationPhase* phase = self.Get();
        if (!phase) return;
        GameController* game = phase->gameController ? phase->gameController.Get() : GameController::Instance();
        if (game) game->ActivateNextPhase();
        phase->SetActiveUIElements(true);
    };
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    if (!capture) {
        // Without a capture manager the game still moves on, just with no picture.
        moveOn(nullptr);
        return;
    }
    capture->ReadPixels(static_cast<int>(_screenshotSize.x), static_cast<int>(_screenshotSize.y), moveOn, true);
}
