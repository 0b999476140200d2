/*
 * Runs the baking phase from its first step to the decorate popup. StartPhase initialises the step
 * machine and then lays out the chosen bake's ingredients and the tutorial. The oven's press
 * starts a countdown whose end moves the recipe on, and the last step calls OnClick_FinalItem,
 * which leaves the rest to timers. The controller, tutorial and HUD are looked up at each use and
 * skipped when absent.
 */
#include "arrangement_games/bakery/CreationPhase.h"

#include <string>

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/state_machine/Element.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

namespace com::Merrowin::Core::Example {

void CreationPhase::StartPhase() {
    Instance = this;
    Phase::StartPhase();
    if (auto* machine = creationStateController.Get()) {
        stateController = machine;
        machine->InitStateMachine();
    }
    ShowTutorialState();
}

// Repeats only the display part of StartPhase; the state machine is not initialised again.
void CreationPhase::UpdateBakeryGameStatus() { ShowTutorialState(); }

void CreationPhase::ShowTutorialState() {
    const GameController* game = gameController ? gameController.Get() : GameController::Instance();
    // Without a game controller the first set, index 0, is shown.
    PopulateIngredients(game ? game->SelectedItemId() : 0);
    TutorialController* hand = TutorialController::Instance();
    const bool on = hand && hand->IsTutorialOn();
    if (auto* tutorial = TutorialManager::instance.Get()) {
        tutorial->StartTutorialForBakery();
    } else if (on) {
        // A scene without the bakery's own hand still shows the plain one.
        hand->EnableTutorial();
    }
    // The button that asks for the tutorial shows only while the tutorial is off.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(!on);
}

void CreationPhase::EndPhase() {
    if (const auto* baker = BakeryGameController::instance.Get(); baker && baker->creationDoneButton)
        baker->creationDoneButton->SetActive(false);
    Phase::EndPhase();
}

void CreationPhase::PopulateIngredients(int itemId) {
    for (std::size_t i = 0; i < ingredientArrangements.size(); ++i) {
        // This runs before the range check, so an index outside the list hides every set: with
        // three sets, index 3 switches off 0, 1 and 2 and then logs the error.
        if (engine::GameObject* set = ingredientArrangements[i].Get()) set->SetActive(static_cast<int>(i) == itemId);
    }
    if (ingredientArrangements.empty()) return;
    if (itemId < 0 || static_cast<std::size_t>(itemId) >= ingredientArrangements.size()) {
        engine::Log::Error("CreationPhase: bake " + std::to_string(itemId) + " has no ingredients");
        return;
    }
    engine::GameObject* set = ingredientArrangements[static_cast<std::size_t>(itemId)].Get();
    if (!set) return;
    for (ItemDragHandler* handler : set->GetComponentsInChildren<ItemDragHandler>(true)) {
        engine::GameObject* object = handler->GetGameObject();
        // Children are gathered even when inactive, but those already off are left as they are, so
        // this pass can switch pieces off and never on.
        if (!object->ActiveSelf()) continue;
        object->SetActive(handler->ShouldBeEnabledInStart());
        handler->ResetPosition();
    }
}

void CreationPhase::OnClick_Microwave(Element* element) {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (element) {
        element->ToggleCollider(false);
        if (auto* clips = element->animtor.Get()) clips->SetBool("On", true);
    }
    if (const auto* baker = BakeryGameController::instance.Get(); baker && baker->countDownTimerText)
        baker->countDownTimerText->SetActive(true);
    // Only one countdown runs.
    if (countdown_) StopCoroutine(countdown_);
    // A replaced countdown never reaches its closing lines, so pressing again restarts the count
    // without moving the recipe on twice.
    countdown_ = StartCoroutine(Countdown());
}

engine::Routine CreationPhase::Countdown() {
    const auto& profile = BakeryTable::kProfile;
    const auto* baker = BakeryGameController::instance.Get();
    // Without a controller or a text the count still runs unseen, so the recipe moves on after the
    // same time.
    engine::Text* text = baker && baker->countDownTimerText
                             ? baker->countDownTimerText->GetComponentInChildren<engine::Text>(true)
                             : nullptr;
    // Zero is shown for a full step too, so the wait is one step longer than the starting number:
    // from 10 the loop makes eleven waits.
    for (int n = profile.countdownFrom; n >= 0; --n) {
        shown_ = n;
        if (text) text->SetText(std::to_string(n));
        co_await engine::Wait::Seconds(profile.countdownStepSeconds);
    }
    shown_ = -1;
    // The handle is cleared once the count is over, so a later press does not try to stop a
    // finished coroutine.
    countdown_ = {};
    // Looked up afresh because the controller may have changed during the waits.
    if (baker = BakeryGameController::instance.Get(); baker && baker->countDownTimerText)
        baker->countDownTimerText->SetActive(false);
    BakeryGameController::MoveToNextStep();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClapSound();
}

void CreationPhase::OnClick_FinalItem() {
    const auto& profile = BakeryTable::kProfile;
    if (confiteeEffect) confiteeEffect->SetActive(true);
    // All three timers start from this same call and none waits for another; their order on screen
    // comes only from the seconds in the profile.
    Invoke("DisableTutorialButton", profile.finalHandSeconds, [] {
        if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    });
    Invoke("OpenPopUp", profile.finalPopupSeconds, [] {
        if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) {
            dialogs->OpenDecoratePopup();
        } else if (GameController* game = GameController::Instance()) {
            // Without popups the decoration still follows.
            game->ActivateNextPhase();
        }
    });
    Invoke("CloseConfiteeEffect", profile.finalConfettiSeconds, [this] {
        if (confiteeEffect) confiteeEffect->SetActive(false);
    });
}

}  // namespace com::Merrowin::Core::Example
