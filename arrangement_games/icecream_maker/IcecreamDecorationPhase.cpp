/*
 * Shows the chosen treat for decorating and moves the game on when Done is pressed. StartPhase
 * activates one group of drop spots and hides the others, and that active flag is then the record
 * of the current treat: ActiveTreat reads it back, and the drag handler and the result phase reach
 * the spots through the static lookups. The running_ flag limits Done to the time between
 * StartPhase and the first press or EndPhase.
 */
#include "arrangement_games/icecream_maker/IcecreamDecorationPhase.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/state/LocalDataManager.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

bool IcecreamDecorationPhase::BannerShown() {
    LocalDataManager* data = LocalDataManager::Instance();
    return data && data->IsHopscape && data->SaveData().IsAdAllowed();
}

void IcecreamDecorationPhase::Start() {
    // Set here and in StartPhase, so the static lookups work whichever of the two runs first.
    Instance = this;
    if (!BannerShown()) return;
    if (_placeHolders.size() > 1 && _placeHolders[1])
        _placeHolders[1]->GetTransform()->SetLocalPosition(IcecreamTable::kLollyAdPosition);
    if (_placeHolders.size() > 2 && _placeHolders[2])
        _placeHolders[2]->GetTransform()->SetLocalPosition(IcecreamTable::kCupAdPosition);
}

void IcecreamDecorationPhase::OnDestroy() {
    // A newer phase may already have registered itself; its entry must survive the end of this
    // one.
    if (Instance.Get() == this) Instance = nullptr;
}

void IcecreamDecorationPhase::StartPhase() {
    Instance = this;
    DecorationPhase::StartPhase();
    running_ = true;
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const std::optional<std::size_t> treat =
        game ? game->SelectedIndexIn(_placeHolders.size(), "_placeHolders") : std::nullopt;
    engine::GameObject* shown = treat ? _placeHolders[*treat].Get() : nullptr;
    // Every group is hidden before one is shown. Without a valid selection none comes back, and
    // ActiveTreat then gives -1.
    for (const auto& group : _placeHolders) {
        if (group) group->SetActive(false);
    }
    if (shown) shown->SetActive(true);
    // A missed drop shakes the treat.
    if (game && shown) game->shakeObj = shown;
    const TutorialController* tutorial = TutorialController::Instance();
    const bool guided = tutorial && tutorial->IsTutorialOn();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        // The tutorial button is not offered while the tutorial itself is running.
        hud->SetActiveTutorialButton(!guided);
        // One listener however often the treat is made again: a second one would skip the result.
        hud->RemoveDoneButtonListener(this, &IcecreamDecorationPhase::OnDoneClicked);
        hud->AddOnDoneClickedListener(this, &IcecreamDecorationPhase::OnDoneClicked);
    }
}

void IcecreamDecorationPhase::EndPhase() {
    running_ = false;
    DecorationPhase::EndPhase();
}

void IcecreamDecorationPhase::OnDoneClicked() {
    // Done belongs to the decoration: a press after it (the listener stays) moves nothing on.
    if (!running_) return;
    // Cleared before the phase changes, so a second press finds the flag down and cannot skip the
    // next phase as well.
    running_ = false;
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    if (game) game->ActivateNextPhase();
}

int IcecreamDecorationPhase::ActiveTreat() {
    const IcecreamDecorationPhase* phase = Instance.Get();
    if (!phase) return -1;
    for (std::size_t i = 0; i < phase->_placeHolders.size(); ++i) {
        const engine::GameObject* group = phase->_placeHolders[i].Get();
        // ActiveSelf is the group's own flag, so the answer does not depend on whether its parents
        // are active.
        if (group && group->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* IcecreamDecorationPhase::TreatGroup(int treat) {
    const IcecreamDecorationPhase* phase = Instance.Get();
    // The -1 of ActiveTreat is accepted here and gives nullptr, so the two calls can be chained
    // with one null check at the end.
    if (!phase || treat < 0 || static_cast<std::size_t>(treat) >= phase->_placeHolders.size()) return nullptr;
    return phase->_placeHolders[static_cast<std::size_t>(treat)].Get();
}
