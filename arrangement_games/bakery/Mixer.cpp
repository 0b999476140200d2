/*
 * Runs mixing as a timed state: entry starts the whisk, the sound and the batter, and a delayed
 * call moves the recipe on. Leaving the step stops the whisk and the sound. The whisk, sound and
 * tray are each optional, and the delayed call does not depend on them.
 */
#include "arrangement_games/bakery/Mixer.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/Tray.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

void Mixer::OnStateStart() {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    State::OnStateStart();
    BindElement();
    if (engine::Image* whisk = mixerImg.Get()) {
        whisk->GetGameObject()->SetActive(true);
        whisk->SetEnabled(true);
        // The whisk swings to and fro over the bowl.
        whisk->GetTransform()->SetLocalEulerAngles({0, 0, -kSwing});
        // From -25 degrees each leg takes 0.25 seconds, so one full swing to 25 and back takes
        // half a second.
        engine::TransformTweens::LocalRotate(whisk->GetTransform(), {0, 0, kSwing}, kSwingSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    if (auto* tray = Traycontroller ? Traycontroller->GetComponent<Tray>() : nullptr) tray->ShowBatterInBowl();
    Invoke("MixDone", BakeryTable::kProfile.mixSeconds, [] { BakeryGameController::MoveToNextStep(); });
}

void Mixer::OnChangeState() {
    if (engine::Image* whisk = mixerImg.Get()) {
        // The tween loops without end, so it has to be killed by its target here.
        engine::TweenManager::Current().KillTarget(whisk->GetTransform());
        whisk->GetGameObject()->SetActive(false);
    }
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}
