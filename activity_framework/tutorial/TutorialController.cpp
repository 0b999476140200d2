/*
 * Decides whether the hand tutorial runs and moves the hand with two tweens: a glide along a path
 * and a pulse in place. Starting one switches the other off, so they don't play together. Start
 * settles isTutorialOn through CheckTutorial, and TogglePointer obeys that flag, so the flag must
 * be set before the hand is asked to show.
 */
#include "activity_framework/tutorial/TutorialController.h"

#include <string>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr const char* kPointerRequest = "PointerRequest";

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

}  // namespace

void TutorialController::OnEnable() {
    if (posTween) posTween->SetEnabled(false);
    if (scaleTween) scaleTween->SetEnabled(false);
    // With a path already assigned, the glide starts at once; otherwise both tweens stay off until
    // SetPath.
    StartMoving();
    isToggling = false;
}

void TutorialController::Start() { CheckTutorial(); }

void TutorialController::EnableTutorial() {
    // Set before the call below, which would otherwise take its off branch and hide the hand.
    isTutorialOn = true;
    TogglePointer(true);
}

void TutorialController::SetTutorialOff() {
    engine::Log::AppError("disbale the tutorial");
    isTutorialOn = false;
    TogglePointer(false);
}

void TutorialController::TogglePointer(bool show) {
    // A hide must not be overtaken by an earlier show (nor a show by an earlier hide): the newest wins.
    CancelInvoke(kPointerRequest);
    // While the tutorial is off the hand is hidden whatever `show` says, and its running tweens
    // are killed.
    if (!isTutorialOn) {
        isToggling = false;
        isMoving = false;
        if (pointer) engine::TweenManager::Current().KillTarget(pointer->GetTransform());
        SetPointerActive(false);
        return;
    }
    if (!pointer) return;
    Invoke(kPointerRequest, show ? kPointerShowDelay : 0.0, [this, show] { SetPointerActive(show); });
}

void TutorialController::CheckTutorial() {
    auto* tracker = ActivityTrackerManager::Instance();
    if (tracker && tracker->IsTutorialEnabled) {
        // The request is used up here, so it counts once; a later check goes on to the
        // finished-game test.
        tracker->IsTutorialEnabled = false;
        isTutorialOn = true;
        if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
        using com::Merrowin::Core::SceneHooks;
        if (const SceneHooks::Hooks* hooks = SceneHooks::Active(); hooks && hooks->tutorialRequested) {
            hooks->tutorialRequested();
        }
        return;
    }
    const std::string scene = ActiveScene();
    // Only the key's existence counts, not its value. Without a scene name the tutorial stays on.
    if (!scene.empty() && engine::PlayerPrefs::HasKey(scene)) {
        isTutorialOn = false;
        TogglePointer(false);
        return;
    }
    isTutorialOn = true;
}

void TutorialController::SetPath(engine::Transform* from, engine::Transform* to) {
    isToggling = false;
    _from = from;
    _to = to;
    StartMoving();
}

void TutorialController::ToggleScale(const engine::Vector3& position, bool enabled) {
    // The glide is stopped before the hand is placed, or it would go on carrying the hand away
    // from `position`.
    if (posTween) posTween->SetEnabled(false);
    if (pointer) pointer->GetTransform()->SetPosition(position);
    if (auto* pulse = scaleTween.Get()) {
        if (enabled) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        } else {
            pulse->SetEnabled(false);
            // Returns the hand to its starting scale, so it isn't left at a size from the middle
            // of a pulse.
            pulse->SetCurrentValueToStart();
        }
    }
    isToggling = true;
    isMoving = false;
}

void TutorialController::StartMoving() {
    if (!_from || !_to) {
        engine::Log::AppInfo("No position has assigned");
        return;
    }
    auto* glide = posTween.Get();
    if (!glide) return;
    glide->from = _from;
    glide->to = _to;
    // The new ends are already written, so a running glide needs no restart; a reset would throw
    // the hand back to the start of the path.
    if (glide->IsRunning()) return;
    glide->ResetToBeginning();
    glide->PlayForward();
    if (scaleTween) scaleTween->SetEnabled(false);
    isMoving = true;
}

void TutorialController::SetPointerActive(bool active) {
    if (pointer) pointer->SetActive(active);
}
