/*
 * Puts a timed reveal in front of the base class's Done button. An offer starts Reveal, which
 * grows the chosen party's decoration and only then shows Done and the balloons, while revealing_
 * marks the time between. Hiding works at any moment and cuts a running reveal short.
 */
#include "arrangement_games/birthday_party/BirthdayPartyGameHUDManager.h"

#include <optional>

#include "activity_framework/phases/GameController.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"

using com::Merrowin::Core::GameController;

engine::GameObject* BirthdayPartyGameHUDManager::ChosenElement() const {
    const GameController* game = GameController::Instance();
    const std::optional<std::size_t> party =
        game ? game->SelectedIndexIn(animatedElements.size(), "animatedElements") : std::nullopt;
    return party ? animatedElements[*party].Get() : nullptr;
}

void BirthdayPartyGameHUDManager::SetActiveDoneButton(bool active) {
    if (active) {
        // A reveal already under way counts as shown: a second offer must not stack another.
        const bool shown = doneButton && doneButton->ActiveSelf();
        if (shown || revealing_) return;
        // While the overlay is inactive the staging is skipped and Done shows at once, without
        // decoration or balloons.
        if (!GetGameObject()->ActiveInHierarchy()) {
            GameHUDManager::SetActiveDoneButton(true);
            return;
        }
        revealing_ = true;
        StartCoroutine(Reveal());
        return;
    }
    if (revealing_) {
        // The stopped routine never reaches its own reset, so the flag is cleared here; left set,
        // it would block later offers.
        StopAllCoroutines();
        revealing_ = false;
    }
    GameHUDManager::SetActiveDoneButton(false);
    if (engine::GameObject* element = ChosenElement()) element->SetActive(false);
    if (engine::GameObject* panel = popBalloonsPanel.Get()) panel->SetActive(false);
}

engine::Routine BirthdayPartyGameHUDManager::Reveal() {
    const auto& profile = BirthdayPartyTable::kProfile;
    engine::Ref<engine::GameObject> element = ChosenElement();
    if (engine::GameObject* shown = element.Get()) shown->GetTransform()->SetLocalScale({0, 0, 0});
    co_await engine::Wait::Seconds(profile.revealWait);
    if (engine::GameObject* shown = element.Get()) {
        shown->SetActive(true);
        engine::TransformTweens::Scale(shown->GetTransform(), 1.0f, profile.revealGrow).SetEase(engine::Ease::OutBack);
    }
    co_await engine::Wait::Seconds(profile.revealHold);
    revealing_ = false;
    // This has to be the base version: with the flag down, the override would start another reveal
    // instead of showing the button.
    GameHUDManager::SetActiveDoneButton(true);
    if (engine::GameObject* panel = popBalloonsPanel.Get()) panel->SetActive(true);
}
