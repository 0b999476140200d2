/*
 * Runs the hand pointer that shows the child what to do: it glides between two transforms or
 * pulses in one place. CheckTutorial decides at start whether the tutorial is on, and isTutorialOn
 * then governs each TogglePointer call. SetPath and ToggleScale choose between the two movements,
 * and isMoving and isToggling record which was asked for last.
 */
#include "activity_framework/TutorialController.h"

#include <string>

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/GameHUDManager.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "arrangement_games/kids_room/KidsRoomMenuItemHolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"

namespace {

constexpr const char* kPointerRequest = "PointerRequest";

std::string ActiveScene() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

}  // namespace

// Both animations are stopped first, so after enabling only a glide with both of its ends known
// plays.
void TutorialController::OnEnable() {
    if (posTween) posTween->SetEnabled(false);
    if (scaleTween) scaleTween->SetEnabled(false);
    StartMoving();
    isToggling = false;
}

void TutorialController::Start() { CheckTutorial(); }

// The flag must be set before the call, since TogglePointer hides the pointer whatever it is asked
// while the tutorial is off.
void TutorialController::EnableTutorial() {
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
    // While the tutorial is off even a request to show ends here, with the pointer hidden at once
    // and not through a delayed request.
    if (!isTutorialOn) {
        isToggling = false;
        isMoving = false;
        if (pointer) engine::TweenManager::Current().KillTarget(pointer->GetTransform());
        SetPointerActive(false);
        return;
    }
    if (!pointer) return;
    // Showing waits kPointerShowDelay, hiding has no delay. A show followed by a hide within that
    // delay therefore never appears, as the hide has cancelled it.
    Invoke(kPointerRequest, show ? kPointerShowDelay : 0.0, [this, show] { SetPointerActive(show); });
}

// A request from the play-tutorial popup comes first, and so wins even in a scene that has its key
// stored. Without a request, a stored key turns the tutorial off, and otherwise it is on.
void TutorialController::CheckTutorial() {
    auto* tracker = ActivityTrackerManager::Instance();
    if (tracker && tracker->IsTutorialEnabled) {
        // Used up here, so one request starts the tutorial once and not again in the next scene.
        tracker->IsTutorialEnabled = false;
        isTutorialOn = true;
        if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
        // These games run tutorials of their own; in any other scene the request only turns the
        // flag on.
        const std::string scene = ActiveScene();
        if (scene == "BakeryMain") {
            using com::Merrowin::Core::Example::CreationPhase;
            if (auto* making = CreationPhase::Instance.Get()) making->UpdateBakeryGameStatus();
        } else if (scene == "JuicerMain") {
            if (auto* juicer = JuicerTutorialManager::instance.Get()) juicer->StartTutorialForJuice();
        } else if (scene == "BabyPhoneMain") {
            if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->CheckForAllTutorials();
        } else if (scene == "KidsMusicMain") {
            // The scene's tutorial controller is the manager itself; owned by it, the routine ends with
            // the object whose hints it reads.
            if (auto* music = com::Merrowin::KidsMusic::KidsMusicTutorialManager::instance.Get()) {
                music->StartCoroutine(music->RefreshDataTutorialData(0.0));
            }
        } else if (scene == "KidsRoomArrangement") {
            if (auto* room = KidsRoomMenuItemHolder::Instance.Get()) room->PlayTutorialManually();
        } else if (scene == "BirthdayPartyArrangement") {
            if (auto* boxes = PlayBoxTutorialAnimation::Instance.Get()) boxes->PlayAnimation();
        }
        return;
    }
    const std::string scene = ActiveScene();
    // Only the presence of a key named after the scene counts, not its value. An empty scene name
    // is not looked up.
    if (!scene.empty() && engine::PlayerPrefs::HasKey(scene)) {
        isTutorialOn = false;
        TogglePointer(false);
        return;
    }
    // Turns the tutorial on without showing the pointer; that is left to a later
    // TogglePointer(true).
    isTutorialOn = true;
}

// Both ends are kept, so a path given while the glide is missing or the object is disabled is
// picked up by the next OnEnable.
void TutorialController::SetPath(engine::Transform* from, engine::Transform* to) {
    isToggling = false;
    _from = from;
    _to = to;
    StartMoving();
}

void TutorialController::ToggleScale(const engine::Vector3& position, bool enabled) {
    // The glide is stopped before the pointer is placed, or it would carry the pointer away from
    // this position.
    if (posTween) posTween->SetEnabled(false);
    if (pointer) pointer->GetTransform()->SetPosition(position);
    if (auto* pulse = scaleTween.Get()) {
        if (enabled) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        } else {
            pulse->SetEnabled(false);
            // Back to the starting size, so the pointer is not left at whatever size the pulse had
            // reached.
            pulse->SetCurrentValueToStart();
        }
    }
    isToggling = true;
    isMoving = false;
}

void TutorialController::StartMoving() {
    // Usual when the object is enabled before SetPath has been called; the glide starts once both
    // ends are given.
    if (!_from || !_to) {
        engine::Log::AppInfo("No position has assigned");
        return;
    }
    auto* glide = posTween.Get();
    if (!glide) return;
    glide->from = _from;
    glide->to = _to;
    // A glide under way takes the new ends and goes on without starting over.
    if (glide->IsRunning()) return;
    glide->ResetToBeginning();
    glide->PlayForward();
    // Only one of the two movements plays at a time, so the pulse stops when a glide starts.
    if (scaleTween) scaleTween->SetEnabled(false);
    isMoving = true;
}

void TutorialController::SetPointerActive(bool active) {
    if (pointer) pointer->SetActive(active);
}
