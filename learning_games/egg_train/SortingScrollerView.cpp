/*
 * Handles leaving the screen and the feedback for a pressed finger. The button and the back key
 * share one handler, which waits briefly, plays a click and then leaves. Update polls the pointer
 * each frame to move the trail and to pace the drag sound, with isCompletedAudio blocking a replay
 * until its timer or a release clears it.
 */
#include "learning_games/egg_train/SortingScrollerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "learning_games/egg_train/ColorsData.h"
#include "ui/audio/AudioController.h"

namespace {

ActivityProfile BackRoad() {
    ActivityProfile profile;
    profile.backTarget = ActivityProfile::BackTarget::PreviousScene;
    return profile;
}

}  // namespace

SortingScrollerView::SortingScrollerView() : round_(BackRoad()) {}

// OnDisable removes both handlers again; without that, each new enable would add another.
void SortingScrollerView::OnEnable() {
    if (backButton) backButton->OnClick().Add(this, &SortingScrollerView::OnBackButtonClicked);
    round_.AddBackHandler(this, [self = engine::Ref<SortingScrollerView>(this)] {
        if (self) self->OnBackButtonClicked();
    });
}

void SortingScrollerView::OnDisable() {
    if (backButton) backButton->OnClick().Remove(this, &SortingScrollerView::OnBackButtonClicked);
    round_.RemoveBackHandler();
}

void SortingScrollerView::OnBackButtonClicked() {
    Invoke("DelayForBackButon", ColorsData::kBackDelay, [this] { DelayForBackButon(); });
}

void SortingScrollerView::DelayForBackButon() {
    const ActivityProfile profile = BackRoad();
    // Captures only the profile and builds its own LearningRound, so leaving doesn't depend on
    // this component when the audio controller runs it.
    auto leave = [profile] { LearningRound(profile).Leave(); };
    if (_audioController) {
        _audioController->TriggerAudio("OnClick", leave);
    } else {
        leave();
    }
}

void SortingScrollerView::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    // The scene's canvas is an overlay: its world is the screen.
    const engine::Vector2 at = input->MousePosition();
    // Moved before the press is handled below, so the trail switches on under the finger.
    if (trailEffect) trailEffect->GetTransform()->SetPosition({at.x, at.y, 0});
    if (input->GetMouseButton(0) && !isCompletedAudio) {
        if (_audioController) _audioController->TriggerAudio("OnDragging");
        isCompletedAudio = true;
        Invoke("DragSound", ColorsData::kDragSoundRepeat, [this] { isCompletedAudio = false; });
    }
    if (input->GetMouseButtonDown(0)) {
        isMouseDown = true;
        if (trailEffect) {
            trailEffect->SetActive(true);
            if (auto* system = trailEffect->GetComponent<engine::ParticleSystem>()) system->Play();
        }
    }
    if (input->GetMouseButtonUp(0)) {
        if (_audioController) _audioController->StopAudio();
        isMouseDown = false;
        isCompletedAudio = false;
        // A leftover timer would cut into the next press: release at 3 s, press again at 4 s, and
        // at 4.7 s the sound would restart after only 0.7 s.
        CancelInvoke("DragSound");
        if (trailEffect) trailEffect->SetActive(false);
    }
}
