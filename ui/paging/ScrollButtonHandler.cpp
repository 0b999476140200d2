/*
 * Moves the menu's content with position tweens and updates the two buttons when a vertical move
 * completes. ButtonPressed is the latch of the vertical move: a press sets it, the tween's kill
 * callback clears it, and presses in between return at once. The horizontal move neither reads nor
 * sets it.
 */
#include "ui/paging/ScrollButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/hints/BottomMenuItemAnimation.h"
#include "ui/hints/SubmenuItemAnimation.h"

void ScrollButtonHandler::Start() {
    if (Up && Down) {
        // The same button state as at or below MinValue: the menu is taken to start at that end.
        Up->SetInteractable(false);
        Down->SetInteractable(true);
    }
}

// Uses the anchored height where the transform is a RectTransform and the local height otherwise.
float ScrollButtonHandler::AnchoredHeight() const {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform()))
        return rect->AnchoredPosition().y;
    return GetTransform()->LocalPosition().y;
}

void ScrollButtonHandler::MoveContentPanel(float distance) {
    if (ButtonPressed) return;
    ButtonPressed = true;
    if (SubmenuItemAnimation* hint = SubmenuItemAnimation::instance.Get()) hint->ScrollButtonPressed();
    // A downward step from below zero is refused, and the latch is released by hand because no
    // tween will do it. Height -5 with distance -100 stops here; height 0 goes on.
    if (distance < 0.0f && AnchoredHeight() < 0.0f) {
        ButtonPressed = false;
        return;
    }
    engine::Transform* t = GetTransform();
    // The callbacks can run after this component has gone, so they hold a handle and look it up
    // instead of capturing this.
    engine::Ref<ScrollButtonHandler> self(this);
    engine::TransformTweens::MoveY(t, t->Position().y + distance, kMoveSeconds)
        .OnComplete([self] {
            if (ScrollButtonHandler* handler = self.Get()) handler->CheckForUpAndDownButtonVisibility();
        })
        // Also when something else kills the move: a lost completion must not block every later press.
        .OnKill([self] {
            if (ScrollButtonHandler* handler = self.Get()) handler->ButtonPressed = false;
        });
    if (t->Position().y < 0.0f) t->SetPosition({t->Position().x, 0.0f, 0.0f});
}

void ScrollButtonHandler::CheckForUpAndDownButtonVisibility() {
    const float height = GetTransform()->LocalPosition().y;
    engine::Log::AppError(kYValueLog + std::to_string(height));
    if (!Up || !Down) return;
    // Between the limits both buttons keep their last state. With MinValue 0 and MaxValue 300, a
    // height of 150 changes nothing, while 300 enables Up and disables Down.
    if (height >= MaxValue) {
        Up->SetInteractable(true);
        Down->SetInteractable(false);
    } else if (height <= MinValue) {
        Up->SetInteractable(false);
        Down->SetInteractable(true);
    }
}

void ScrollButtonHandler::MoveContentPanelHorizontal(float distance) {
    if (BottomMenuItemAnimation::IsFirstChildScene()) {
        if (BottomMenuItemAnimation* hint = BottomMenuItemAnimation::instance.Get()) hint->StopAnimation();
    }
    engine::Transform* t = GetTransform();
    engine::TransformTweens::MoveX(t, t->Position().x + distance, kMoveSeconds);
}
