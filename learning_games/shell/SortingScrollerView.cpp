/*
 * Runs a sorting scene's way out and its pointer feedback. OnEnable ties the back key and the back
 * button to one handler, which waits, plays a click and then switches the scene; OnDisable unties
 * both. Update works apart from that: it moves the trail to the pointer, then turns presses and
 * releases into trail visibility and drag sounds.
 */
#include "learning_games/shell/SortingScrollerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "learning_games/shell/LearningRound.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"

void SortingScrollerView::OnEnable() {
    const engine::Ref<SortingScrollerView> self(this);
    auto back = [self] {
        if (self) self->OnBackButtonClicked();
    };
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(backKey_, back, GetGameObject()->RegistryKey());
    if (backButton) {
        clickKey_ = engine::HandlerKey::NewToken();
        backButton->OnClick().Add(clickKey_, back, GetGameObject()->RegistryKey());
    }
    listening_ = true;
}

void SortingScrollerView::OnDisable() {
    if (!listening_) return;
    HardwareInputManager::OnBack.Remove(backKey_);
    if (backButton) backButton->OnClick().Remove(clickKey_);
    listening_ = false;
}

void SortingScrollerView::OnBackButtonClicked() {
    Invoke("DelayForBackButon", kBackDelay, [this] { DelayForBackButon(); });
}

void SortingScrollerView::DelayForBackButon() {
    // Holds a copy of the profile instead of this, so the scene switch does not need the component
    // to be alive when the click sound ends.
    const auto leave = [profile = profile] { LearningRound(profile).Leave(); };
    if (AudioController* audio = _audioController.Get()) {
        audio->TriggerAudio(kClickTag, leave);
        return;
    }
    leave();
}

void SortingScrollerView::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (engine::GameObject* trail = trailEffect.Get()) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector2 screen =
            input->TouchCount() > 0 ? input->Touches().front().position : input->MousePosition();
        if (camera) {
            // ScreenToWorldPoint needs the distance to the plane z = 0: a camera at z = -10 gives
            // depth 10.
            const float depth = -camera->GetTransform()->Position().z;
            const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3{screen.x, screen.y, depth});
            trail->GetTransform()->SetPosition({world.x, world.y, 0});
        }
    }
    // While isCompletedAudio is true the drag sound was started less than kDragSoundEvery ago, so
    // holding the button does not restart it every frame.
    if (input->GetMouseButton(0) && !isCompletedAudio) {
        isCompletedAudio = true;
        if (AudioController* audio = _audioController.Get()) audio->TriggerAudio(kDragTag);
        Invoke("DragSoundAgain", kDragSoundEvery, [this] { isCompletedAudio = false; });
    }
    if (input->GetMouseButtonDown(0)) {
        isMouseDown = true;
        if (engine::GameObject* trail = trailEffect.Get()) {
            trail->SetActive(true);
            if (auto* system = trail->GetComponentInChildren<engine::ParticleSystem>(true)) system->Play();
        }
    } else if (input->GetMouseButtonUp(0)) {
        if (AudioController* audio = _audioController.Get()) audio->StopAudio();
        isMouseDown = false;
        isCompletedAudio = false;
        // Without this the old timer could clear the flag early in the next press and start the
        // sound again too soon.
        CancelInvoke("DragSoundAgain");
        if (engine::GameObject* trail = trailEffect.Get()) trail->SetActive(false);
    }
}
