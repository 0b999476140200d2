/*
 * Keeps one phase of the scene running and moves between phases by ending the current one,
 * updating the index and starting the next. currentPhase and _phaseIndex describe the same
 * position and are changed together, except where all phases are hidden at once. Enabling starts a
 * phase, then subscribes to the back key and looks up the sounds. The wrong-drop feedback reuses
 * that lookup and keeps one tween handle, so a new shake can cut off the old one.
 */
#include "activity_framework/phases/GameController.h"

#include <string>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::Core {

using Kestrelwood::Common::GameInitializer;
using Kestrelwood::Common::ManagerFactory;

// Goes through the virtual getter, so an override's value is checked. With 3 entries, 0 to 2 are
// returned as they are, while 3 or -1 is logged and gives nullopt.
std::optional<std::size_t> GameController::SelectedIndexIn(std::size_t count, std::string_view listName) const {
    const int selected = SelectedItemId();
    if (selected >= 0 && static_cast<std::size_t>(selected) < count) return static_cast<std::size_t>(selected);
    engine::Log::Error("GameController: variant " + std::to_string(selected) + " is outside " + std::string(listName) +
                       " (" + std::to_string(count) + " entries)");
    return std::nullopt;
}

// Leaves currentPhase set; callers replace or clear it afterwards.
void GameController::EndCurrentPhase() {
    if (Phase* current = currentPhase.Get()) current->EndPhase();
}

void GameController::ActivateNextPhase() {
    EndCurrentPhase();
    if (phases.empty()) {
        // Nothing to wrap round to; a modulo by zero would be undefined.
        engine::Log::Error("GameController: no phases to activate");
        currentPhase = nullptr;
        return;
    }
    // The starting index of -1 gives phase 0, and with 3 phases index 2 wraps to 0. A missing
    // phase still takes up its index, so the next call moves past it.
    _phaseIndex = static_cast<std::int16_t>((_phaseIndex + 1) % static_cast<int>(phases.size()));
    currentPhase = phases[static_cast<std::size_t>(_phaseIndex)];
    if (Phase* next = currentPhase.Get()) {
        next->StartPhase();
    } else {
        engine::Log::Error("GameController: phase " + std::to_string(_phaseIndex) + " is missing");
    }
}

void GameController::ActivateLastPhase() {
    EndCurrentPhase();
    if (phases.empty()) {
        engine::Log::Error("GameController: no phases to activate");
        currentPhase = nullptr;
        return;
    }
    // Keeps the index in step with the phase, so a following ActivateNextPhase wraps to the first
    // one.
    _phaseIndex = static_cast<std::int16_t>(phases.size() - 1);
    currentPhase = phases.back();
    if (Phase* last = currentPhase.Get()) {
        last->StartPhase();
    } else {
        engine::Log::Error("GameController: phase " + std::to_string(_phaseIndex) + " is missing");
    }
}

// The running phase gets its EndPhase before everything is hidden. DisableAllPhases then clears
// currentPhase, so ActivateNextPhase doesn't end that phase a second time, and the index of -1
// makes it start phase 0.
void GameController::Restart() {
    EndCurrentPhase();
    DisableAllPhases();
    _phaseIndex = -1;
    if (!phases.empty()) ActivateNextPhase();
}

void GameController::DisableAllPhases() {
    for (const auto& phase : phases) {
        if (phase) phase->GetGameObject()->SetActive(false);
    }
    currentPhase = nullptr;
}

// Hides the phase objects without EndPhase and keeps currentPhase, so PlayCurrentPhases can show
// the same phase again without running StartPhase.
void GameController::PauseCurrentPhases() {
    for (const auto& phase : phases) {
        if (phase) phase->GetGameObject()->SetActive(false);
    }
}

void GameController::PlayCurrentPhases() {
    if (phases.empty()) return;
    if (Phase* current = currentPhase.Get()) current->GetGameObject()->SetActive(true);
}

void GameController::PlayShakeEffect() {
    if (engine::GameObject* target = shakeObj.Get()) {
        engine::Transform* t = target->GetTransform();
        // A drop during a shake starts from the object's place, not from where the last shake left it.
        if (shake_) {
            shake_.Kill();
            t->SetLocalPosition(shakeHome_);
        }
        shakeHome_ = t->LocalPosition();
        const engine::Vector3 home = shakeHome_;
        const engine::Ref<engine::GameObject> shaken(target);
        // With a home y of 100, this leg goes down to 95, the swings run between 95 and 105, and
        // the last callback puts the object back at exactly 100.
        shake_ = engine::TransformTweens::LocalMoveY(t, home.y - kShakeDown, kShakeLegSeconds);
        // The callbacks run after this method has returned, so they hold Refs and look the objects
        // up again; the home position is copied in.
        shake_.OnComplete([self = engine::Ref<GameController>(this), shaken, home] {
            engine::GameObject* object = shaken.Get();
            if (!object) return;
            engine::Transform* moved = object->GetTransform();
            auto swing =
                engine::TransformTweens::LocalMoveY(moved, moved->LocalPosition().y + kShakeSwing, kShakeLegSeconds);
            swing.SetLoops(kShakeSwings, engine::LoopType::Yoyo).OnComplete([shaken, home] {
                if (engine::GameObject* done = shaken.Get()) done->GetTransform()->SetLocalPosition(home);
            });
            // The first leg is over, so the handle must now point to the swing; otherwise the next
            // drop couldn't stop it.
            if (GameController* controller = self.Get()) controller->shake_ = swing;
        });
    }
    if (MerrowinAudioController* sounds = audioManager.Get(); sounds && sounds->IsSound) {
        // The audio source is added on the first shake that needs it and reused by later ones.
        auto* source = GetGameObject()->GetComponent<engine::AudioSource>();
        if (!source) {
            source = GetGameObject()->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
        }
        auto clip = sounds->audioData ? sounds->audioData->ClipAt(0) : nullptr;
        if (clip) {
            source->SetClip(std::move(clip));
            source->Play();
        } else {
            engine::Log::Error("GameController: the sound list has no shake sound");
        }
    }
    // Runs on each wrong drop, even with no shake object or with the sound off.
    GameInitializer::Vibrate();
}

void GameController::ChangeAudioClip() {
    MerrowinAudioController* sounds = ManagerFactory::Get<MerrowinAudioController>();
    // Assigned before the null check, so a failed lookup also clears the old reference and
    // PlayShakeEffect stays silent.
    audioManager = sounds;
    if (!sounds) return;
    // Without a tracker no game is known: the scene's clips stay.
    const ActivityTrackerManager* tracker = ManagerFactory::Get<ActivityTrackerManager>();
    if (tracker) sounds->ChangeAudioClipsFor(tracker->CurrentSubActivity);
}

void GameController::OnEnable() {
    // The phase starts before ChangeAudioClip, so on the first enable its StartPhase can't count
    // on audioManager yet. A later enable moves on from the current index instead of returning to
    // phase 0.
    if (!phases.empty()) ActivateNextPhase();
    GameInitializer::onAndroidBackClickedEvent.Add(this, &GameController::OnBackPressed);
    engine::Log::AppInfo("BackBtnSubscribed");
    ChangeAudioClip();
}

void GameController::OnDisable() {
    GameInitializer::onAndroidBackClickedEvent.Remove(this, &GameController::OnBackPressed);
    engine::Log::AppInfo("BackBtnUnsubscribed");
}

void GameController::OnBackPressed() {
    if (isBackDisable) return;
    GameHUDManager* hud = ManagerFactory::Get<GameHUDManager>();
    if (!hud) {
        engine::Log::Error("GameController: the scene has no game overlay for the back key");
        return;
    }
    hud->OnBackButtonClicked();
}

}  // namespace com::Merrowin::Core
