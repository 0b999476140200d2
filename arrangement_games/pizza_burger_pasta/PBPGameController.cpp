/*
 * Carries the cook from a garnished dish to the result. The scene's hooks reach the live
 * controller through the static `instance`: a completed menu shows steam, the offer of Done runs
 * PlayFoodsAnimation, and a press of Done stops the burger's clips. PlayFoodsAnimation ends in a
 * delayed DelayForDoneButton, which shows the button; ShowResultScreen hides it again and moves on
 * to the next phase. The dish lists must stay in item-id order, because the selected id picks the
 * entry.
 */
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"

#include <optional>

#include "activity_framework/SceneHooks.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnim.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/audio/VoiceOverManager.h"

using com::Merrowin::Core::GameHUDManager;

// The hooks capture nothing and look the cook up on each call, so they can be registered before a
// cook exists and do nothing once it is gone.
void PBPGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.menuCompleted = [](CommonLockableController&) {
        if (PBPGameController* cook = instance.Get()) cook->PlaySmokeAnimation();
    };
    // The dish offers Done by itself, after its own animation.
    hooks.offerDone = [](CommonLockableController&) {
        if (PBPGameController* cook = instance.Get()) cook->StartCoroutine(cook->PlayFoodsAnimation());
        return false;
    };
    hooks.donePressed = [] {
        if (PBPGameController* cook = instance.Get()) cook->DoneClicked();
    };
}

void PBPGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void PBPGameController::OnDestroyChild() {
    // Cleared only while it still names this cook, so a late teardown does not wipe out a newer
    // cook's registration.
    if (instance.Get() == this) instance = nullptr;
    BaseGameController::OnDestroyChild();
}

engine::GameObject* PBPGameController::ChosenDish() const {
    const std::optional<std::size_t> index = SelectedIndexIn(placeholders.size(), "placeholders");
    return index ? placeholders[*index].Get() : nullptr;
}

void PBPGameController::PlaySmokeAnimation() {
    engine::GameObject* smoke = SelectedItemId() == kPizza ? PizzaSmokeEffect.Get() : PastaSmokeEffect.Get();
    if (smoke) smoke->SetActive(true);
}

engine::Routine PBPGameController::PlayFoodsAnimation() {
    const double wait = PBPTable::kProfile.doneDelaySeconds;
    // Pizza, pasta and a burger that has already assembled itself skip straight to the delayed
    // Done button.
    if (BurgerAnimIsPlayed || SelectedItemId() != kBurger) {
        Invoke(kDoneCall, wait, [this] { DelayForDoneButton(); });
        co_return;
    }
    // Set before the wait below, so a second offer during it takes the short path instead of
    // assembling the burger twice.
    BurgerAnimIsPlayed = true;
    engine::GameObject* dish = ChosenDish();
    BurgerAnim* burger = dish ? dish->GetComponent<BurgerAnim>() : nullptr;
    if (burger) {
        if (engine::GameObject* smoke = burger->SmokeParticle.Get()) smoke->SetActive(true);
        if (burger->BurgerBase && burger->BurgerBaseOldPos) {
            engine::TransformTweens::Move(burger->BurgerBase->GetTransform(),
                                          burger->BurgerBaseOldPos->GetTransform()->Position(),
                                          PBPTable::kProfile.baseMoveSeconds);
        }
        burger->moveAnimation();
    }
    // The dish can go away during the wait, so the burger is held by a Ref and looked up again
    // afterwards. Without a burger the bobbing is skipped, but Done still follows.
    const engine::Ref<BurgerAnim> held(burger);
    co_await engine::Wait::Seconds(PBPTable::kProfile.bobbingAfterSeconds);
    if (BurgerAnim* live = held.Get()) live->StartAnim();
    if (BurgerAnimations* clips = BurgerAnimations::Instance.Get()) clips->DisableAllAnimation();
    Invoke(kDoneCall, wait, [this] { DelayForDoneButton(); });
}

void PBPGameController::DelayForDoneButton() {
    GameHUDManager* hud = GameHUDManager::SP.Get();
    if (!hud) return;
    if (TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialOn()) {
        tutorial->ToggleScale(hud->GetDoneButtonPosition(), true);
        tutorial->TogglePointer(true);
    }
    hud->SetActiveDoneButton(true);
}

std::shared_ptr<const engine::Template> PBPGameController::GetRandomEffect() {
    const int count = static_cast<int>(Effects.size());
    if (count == 0) return nullptr;
    if (count == 1) return Effects.front();
    // Drawn from the others, so it never waits on luck.
    int pick = engine::Random::Range(0, count - 1);
    // The draw covers one value fewer than there are effects, and values from the previous pick
    // upwards shift by one to step over it. With three effects and a previous pick of 1, a draw of
    // 0 stays 0 and a draw of 1 becomes 2. With two effects the picks simply alternate, starting
    // at entry 1 because PrevRandomVal starts at 0.
    if (pick >= PrevRandomVal) ++pick;
    PrevRandomVal = pick;
    return Effects[static_cast<std::size_t>(pick)];
}

void PBPGameController::ShowResultScreen() {
    for (const auto& dish : placeholders) {
        if (!dish) continue;
        if (auto* voice = dish->GetComponent<VoiceOverManager>()) voice->SetEnabled(false);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
    // Hidden before the burger's serving delay, so Done is not on offer while the next phase is
    // pending.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveDoneButton(false);
    if (SelectedItemId() == kBurger) {
        Invoke("NextPhase", PBPTable::kProfile.burgerServeSeconds, [this] { ActivateNextPhase(); });
    } else {
        ActivateNextPhase();
    }
}

void PBPGameController::DoneClicked() {
    if (SelectedItemId() != kBurger) return;
    if (BurgerAnimations* clips = BurgerAnimations::Instance.Get()) clips->DisableAllAnimation();
}
