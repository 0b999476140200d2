/*
 * Carries a popup from its opening to its destruction. Start raises onOpen, Update watches the
 * back keys, and OnEnable and OnDisable switch the game controller's isBackDisable on and off with
 * the popup. Close then raises onClose, takes the popup off its host, destroys the object, runs
 * the caller's action and resets the time scale.
 */
#include "ui/popups/Popup.h"

#include <string_view>

#include "activity_framework/phases/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BaseScene.h"

using com::Merrowin::Core::GameController;

namespace {
constexpr std::string_view kResultPhase = "ResultPhase";
constexpr std::string_view kGameOverPhase = "GameOver Phase";
constexpr std::string_view kBackKeys[] = {"escape", "u"};
}  // namespace

// What is found here decides how Close destroys the object: through the DestroyPopup coroutine
// with an animator, at once without one.
void Popup::Awake() { animator = GetComponent<engine::Animator>(); }

void Popup::Start() { onOpen.Invoke(); }

void Popup::Update() {
    auto* input = engine::Input::Current();
    if (!input) return;
    for (auto key : kBackKeys) {
        if (input->GetKeyDown(key)) {
            OnAndroindBackButton();
            // Both keys going down in one frame still count as a single back press.
            return;
        }
    }
}

void Popup::OnEnable() {
    if (auto* game = GameController::Instance()) game->isBackDisable = true;
}

void Popup::OnDisable() {
    if (auto* game = GameController::Instance()) game->isBackDisable = false;
}

bool Popup::InResultPhase() {
    auto* game = GameController::Instance();
    if (!game || !game->currentPhase) return false;
    // The phase is recognised by the exact name of its game object, space included, so renaming
    // that object changes the result.
    const std::string& phase = game->currentPhase->GetGameObject()->Name();
    return phase == kResultPhase || phase == kGameOverPhase;
}

void Popup::OnAndroindBackButton() {
    // A true InResultPhase implies that the controller exists, so it is not checked again.
    if (InResultPhase()) GameController::Instance()->PauseCurrentPhases();
}

void Popup::Close(std::function<void()> action) {
    // A second close (two buttons in one frame) would pop another popup's entries off the host.
    if (closed_) return;
    // Set before onClose is raised, so a listener that calls Close again returns at once.
    closed_ = true;
    onClose.Invoke();
    if (auto* host = parentScene.Get()) host->ClosePopup(GetGameObject());
    if (animator) {
        StartCoroutine(DestroyPopup(std::move(action)));
    } else {
        engine::Object::Destroy(GetGameObject());
        if (action) action();
    }
    // Without an animator the action has already run here, so a time scale it set is replaced by
    // 1.
    engine::Time::SetTimeScale(1.0);
}

engine::Routine Popup::DestroyPopup(std::function<void()> action) {
    co_await engine::Wait::Seconds(0);
    engine::Object::Destroy(GetGameObject());
    if (action) action();
}

void Popup::PlayClickSound() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
}

std::string Popup::ActiveSceneName() {
    auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}
