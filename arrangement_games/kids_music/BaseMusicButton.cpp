/*
 * Runs a key's press in two halves around one set of PressSteps. BeginPress checks the lock,
 * records the selected instrument and hands the clip to the single listener; EndPress moves the
 * tutorial on and shows the note effect. EndPress does not look at the lock itself, so a handler
 * calls it only after BeginPress returned true.
 */
#include "arrangement_games/kids_music/BaseMusicButton.h"

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

namespace com::Merrowin::KidsMusic {

bool BaseMusicButton::BeginPress(const PressSteps& steps) {
    if (steps.checksLock && IsLocked()) return false;
    if (auto* tracker = ActivityTrackerManager::Instance()) {
        if (auto* game = KidsMusicGameController::instance.Get())
            tracker->KidsMusicActivityTrackerList.insert(game->SelectedItemId());
    }
    if (OnClickCallback) OnClickCallback(KidsMusicData{_audioClip, false});
    return true;
}

void BaseMusicButton::EndPress(const PressSteps& steps) {
    if (steps.advancesTutorial) {
        if (auto* tutorial = KidsMusicTutorialManager::instance.Get(); tutorial && tutorial->IsTutorialOn())
            tutorial->StartNextStep();
    }
    if (!steps.showsNoteEffect) return;
    auto* game = KidsMusicGameController::instance.Get();
    engine::GameObject* effect = game ? game->keyNoteEffect.Get() : nullptr;
    engine::Transform* parent = NoteEffectParent();
    if (!effect || !parent) return;
    engine::GameObject* copy = engine::Instantiate(effect, parent, false);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    // The template is kept switched off and its copy starts the same way, so the copy must be
    // turned on before it shows.
    copy->SetActive(true);
    engine::Object::Destroy(copy, kNoteEffectSeconds);
}

engine::Transform* BaseMusicButton::NoteEffectParent() const { return GetTransform(); }

bool BaseMusicButton::IsPressing(const engine::PointerEventData& eventData) {
    // The event's own state decides first; failing that, one finger anywhere on the screen is
    // enough.
    if (eventData.eligibleForClick || eventData.dragging || eventData.pointerPress) return true;
    const auto* input = engine::Input::Current();
    return input && input->TouchCount() > 0;
}

void BaseMusicButton::Bounce(float down, float rest, double legSeconds) {
    engine::Transform* t = GetTransform();
    // The second leg waits for the first. The key may be destroyed in between, so the callback
    // holds a Ref and tests it.
    engine::TransformTweens::Scale(t, down, legSeconds)
        .OnComplete([key = engine::Ref<engine::Transform>(t), rest, legSeconds] {
            if (key) engine::TransformTweens::Scale(key.Get(), rest, legSeconds);
        });
}

}  // namespace com::Merrowin::KidsMusic
