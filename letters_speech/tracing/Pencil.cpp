/*
 * Forwards a colour button's click to the scene's UIEvents, looked up at click time, and runs the
 * endless bounce that marks the chosen colour.
 */
#include "letters_speech/tracing/Pencil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "letters_speech/tracing/UIEvents.h"

void Pencil::Start() {
    if (auto* button = GetGameObject()->GetComponent<engine::Button>()) {
        const engine::Ref<Pencil> self(this);
        button->OnClick().Add([self] {
            if (!self) return;
            if (auto* events = engine::GameObject::FindObjectOfType<UIEvents>()) events->PencilClickEvent(self.Get());
        });
    }
}

void Pencil::OnDestroy() { bounce_.Kill(); }

void Pencil::EnableSelection() {
    isSelected = true;
    bounce_.Kill();
    // A bounce killed midway leaves its scale behind, so the new one starts from 1.
    GetTransform()->SetLocalScale({1, 1, 1});
    bounce_ = engine::TransformTweens::PunchScale(GetTransform(), {kPunch, kPunch, 0}, kPunchSeconds, 1, 0.5);
    bounce_.SetLoops(-1, engine::LoopType::Restart);
}

void Pencil::DisableSelection() {
    // Never selected means no bounce to undo; isSelected is then left as it is.
    if (!bounce_) return;
    isSelected = false;
    bounce_.Pause();
    GetTransform()->SetLocalScale({1, 1, 1});
}
