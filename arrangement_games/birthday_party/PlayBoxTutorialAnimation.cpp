#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"

#include <algorithm>

#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "ui/audio/MerrowinAudioController.h"

void PlayBoxTutorialAnimation::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.donePressed = [] {
        if (auto* audio = MerrowinAudioController::Instance()) audio->StopCommonAudio();
    };
    hooks.tutorialRequested = [] {
        if (PlayBoxTutorialAnimation* boxes = Instance.Get()) boxes->PlayAnimation();
    };
    // The party has no first-time wait for Done.
    hooks.doneOfferDelay = [] { return 0.0; };
    hooks.categoryClicked = [] {
        if (PlayBoxTutorialAnimation* box = Instance.Get()) {
            box->AnimationIsAllowed = true;
            box->PlayAnimation();
        }
        return true;
    };
}

void PlayBoxTutorialAnimation::PlayAnimation() {
    TutorialController* tutorial = TutorialController::Instance();
    const bool boxesLeft =
        std::any_of(boxes.begin(), boxes.end(), [](const auto& box) { return box && box->ActiveSelf(); });
    IsPlaying = tutorial && tutorial->isTutorialOn && AnimationIsAllowed && boxesLeft;
    if (IsPlaying) tutorial->TogglePointer(true);
}
