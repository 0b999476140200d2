#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"

#include <algorithm>

#include "activity_framework/TutorialController.h"
#include "engine/core/GameObject.h"

void PlayBoxTutorialAnimation::PlayAnimation() {
    TutorialController* tutorial = TutorialController::Instance();
    const bool boxesLeft =
        std::any_of(boxes.begin(), boxes.end(), [](const auto& box) { return box && box->ActiveSelf(); });
    IsPlaying = tutorial && tutorial->isTutorialOn && AnimationIsAllowed && boxesLeft;
    if (IsPlaying) tutorial->TogglePointer(true);
}
