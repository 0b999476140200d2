/*
 * Blinks one hint box at a time, the one at CurrentAnimIndex, while the tutorial is on. The scene
 * hooks reach the live object through Instance and call PlayAnimation, which launches
 * LoopAnimation. StopAnimation ends the blink, moves the index on and withdraws permission until
 * the next category tap.
 */
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"

#include <algorithm>

#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "ui/audio/MerrowinAudioController.h"

void PlayBoxTutorialAnimation::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    // The birthday song stops at Done.
    hooks.donePressed = [] {
        if (auto* audio = MerrowinAudioController::Instance()) audio->StopCommonAudio();
    };
    hooks.tutorialRequested = [] {
        if (PlayBoxTutorialAnimation* boxes = Instance.Get()) boxes->PlayAnimation();
    };
    // The party has no first-time wait for Done: its reveal is the wait.
    hooks.doneOfferDelay = [] { return 0.0; };
    hooks.categoryClicked = [] {
        if (PlayBoxTutorialAnimation* box = Instance.Get()) {
            // StopAnimation clears this flag for each newly used category, so a tap has to grant
            // it again before the next box can blink.
            box->AnimationIsAllowed = true;
            box->PlayAnimation();
        }
        return true;
    };
}

void PlayBoxTutorialAnimation::Start() {
    Instance = this;
    CurrentAnimIndex = 0;
    MenuItemNames.clear();
}

engine::GameObject* PlayBoxTutorialAnimation::CurrentBox() const {
    if (CurrentAnimIndex < 0 || CurrentAnimIndex >= static_cast<int>(BoxAnimationObjects.size())) return nullptr;
    return BoxAnimationObjects[static_cast<std::size_t>(CurrentAnimIndex)].Get();
}

void PlayBoxTutorialAnimation::PlayAnimation() {
    TutorialController* tutorial = TutorialController::Instance();
    if (CurrentAnimIndex < 0 || CurrentAnimIndex >= static_cast<int>(BoxAnimationObjects.size())) return;
    if (!tutorial || !tutorial->IsTutorialOn() || !AnimationIsAllowed) return;
    // Comes before the blinking check, so a repeated tap asks for the pointer again even when the
    // box is already blinking.
    tutorial->TogglePointer(true);
    // Every category tap asks again: one blink at a time, or the boxes would flicker out of step.
    if (blinking_ || !GetGameObject()->ActiveInHierarchy()) return;
    blinking_ = true;
    StartCoroutine(LoopAnimation());
}

engine::Routine PlayBoxTutorialAnimation::LoopAnimation() {
    const double half = BirthdayPartyTable::kProfile.blinkSeconds;
    // With 0.5 seconds a half, one blink takes a second; the loop has no exit of its own and runs
    // until StopAllCoroutines.
    while (true) {
        if (engine::GameObject* box = CurrentBox()) box->SetActive(true);
        co_await engine::Wait::Seconds(half);
        if (engine::GameObject* box = CurrentBox()) box->SetActive(false);
        co_await engine::Wait::Seconds(half);
    }
}

void PlayBoxTutorialAnimation::StopAnimation(const std::string& categoryName) {
    if (CurrentAnimIndex >= static_cast<int>(BoxAnimationObjects.size())) return;
    // A category counts once: from index 0, dropping Cake, Cake, Table gives 1, 1, 2 when there
    // are enough boxes.
    if (std::find(MenuItemNames.begin(), MenuItemNames.end(), categoryName) != MenuItemNames.end()) return;
    MenuItemNames.push_back(categoryName);
    StopAllCoroutines();
    blinking_ = false;
    // Must come before the index moves: the loop may have been stopped in its visible half, which
    // would leave this box showing.
    if (engine::GameObject* box = CurrentBox()) box->SetActive(false);
    AnimationIsAllowed = false;
    ++CurrentAnimIndex;
}
