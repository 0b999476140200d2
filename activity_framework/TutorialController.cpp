#include "activity_framework/TutorialController.h"

#include "activity_framework/ActivityTrackerManager.h"
#include "activity_framework/GameHUDManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"

namespace {
constexpr const char* kShowPointer = "ShowPointer";
}  // namespace

void TutorialController::EnableTutorial() {
    isTutorialOn = true;
    SetPointerActive(true);
}

void TutorialController::TogglePointer(bool show) {
    // A hide cancels a show still waiting, so a quick show-then-hide leaves the pointer hidden.
    CancelInvoke(kShowPointer);
    if (!isTutorialOn) {
        if (pointer) engine::TweenManager::Current().KillTarget(pointer->GetTransform());
        SetPointerActive(false);
        return;
    }
    if (show) {
        Invoke(kShowPointer, kPointerShowDelay, [this] { SetPointerActive(true); });
    } else {
        SetPointerActive(false);
    }
}

void TutorialController::CheckTutorial() {
    auto* tracker = ActivityTrackerManager::Instance();
    if (tracker && tracker->IsTutorialEnabled) {
        tracker->IsTutorialEnabled = false;
        isTutorialOn = true;
        if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get(); hud && hud->tutorialButton) {
            hud->tutorialButton->SetActive(false);
        }
        StartSceneTutorial();
        return;
    }
    const auto* scenes = engine::SceneManager::Current();
    const bool seen = scenes && engine::PlayerPrefs::HasKey(scenes->ActiveSceneName());
    isTutorialOn = !seen;
}

void TutorialController::StartSceneTutorial() { EnableTutorial(); }

void TutorialController::SetPointerActive(bool active) {
    if (pointer) pointer->SetActive(active);
}
