/*
 * Plays the tap reactions of a horse, a sheep and a bee by switching tweens and sounds on and off.
 * The sheep and the bee run as coroutines that wait between steps and test their scene references
 * again after a wait. SheepIsClicked and BeeIsClicked keep a second round from starting during the
 * first.
 */
#include "main_menu/scenery/HopscapeMainmenuAnimationController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenComponent.h"
#include "ui/scenery/TweenRotation.h"

void HopscapeMainmenuAnimationController::Start() {
    if (startSnowMan) PlaySnowManAnimation();
}

// A tap during the rock starts it over; HorseAnimationFinished switches the tween off and sets the
// horse upright.
void HopscapeMainmenuAnimationController::PlayHorseAnimation() {
    Log("horse");
    if (horseAudio) horseAudio->Play();
    if (!horseTween) return;
    horseTween->SetEnabled(true);
    horseTween->ResetToBeginning();
}

void HopscapeMainmenuAnimationController::HorseAnimationFinished() {
    if (Horse) Horse->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    if (horseTween) horseTween->SetEnabled(false);
}

void HopscapeMainmenuAnimationController::PlaySheepAudio() {
    if (sheepAnimator && SheepTarget) {
        Log("sheep_1");
        StartCoroutine(SheepWalk());
        return;
    }
    Log("sheep_2");
    if (sheepAudio) sheepAudio->Play();
}

// The waits add up to 0.2 + 2.0 + 2.5 + 1.0 = 5.7 s, and taps in that time start no second walk.
engine::Routine HopscapeMainmenuAnimationController::SheepWalk() {
    if (SheepIsClicked) co_return;
    SheepIsClicked = true;
    if (sheepTween) sheepTween->SetEnabled(false);
    co_await engine::Wait::Seconds(kSheepStart);
    if (sheepAnimator) {
        sheepAnimator->SetEnabled(true);
        sheepAnimator->ResetToBeginning();
    }
    co_await engine::Wait::Seconds(kSheepSound);
    if (sheepAudio) sheepAudio->Play();
    co_await engine::Wait::Seconds(kSheepWalk);
    if (sheepAnimator) sheepAnimator->SetEnabled(false);
    co_await engine::Wait::Seconds(kSheepHome);
    // The walk tween can be stopped anywhere on its path, so the sheep is put on its target before
    // the idle tween resumes.
    if (Sheep && SheepTarget) Sheep->GetTransform()->SetPosition(SheepTarget->GetTransform()->Position());
    if (sheepTween) sheepTween->SetEnabled(true);
    SheepIsClicked = false;
}

void HopscapeMainmenuAnimationController::OnClickBee() {
    Log("bee");
    if (BeeIsClicked) return;
    BeeIsClicked = true;
    StartCoroutine(BeeMoving());
    if (beeAudio) beeAudio->Play();
    Invoke("BeeCoolDown", kBeeCoolDown, [this] { BeeIsClicked = false; });
}

engine::Routine HopscapeMainmenuAnimationController::BeeMoving() {
    engine::GameObject* bee = Bee.Get();
    if (!bee) co_return;
    // Home is read while the bee rests: the 7 s cool-down outlasts the two 3 s legs, so a new
    // round does not take a point in mid-flight as home.
    const engine::Vector3 home = bee->GetTransform()->LocalPosition();
    engine::TransformTweens::LocalMove(bee->GetTransform(), home + beeFlight, kBeeLegSeconds)
        .SetEase(engine::Ease::InOutSine);
    co_await engine::Wait::Seconds(kBeeLegSeconds);
    if (Bee)
        engine::TransformTweens::LocalMove(Bee->GetTransform(), home, kBeeLegSeconds).SetEase(engine::Ease::InOutSine);
}
