/*
 * Forwards the drag and tap events of one food slot to the manager and animates the food picture:
 * a flight to the mouth and a shrink for a right answer, a glide back for a wrong one.
 * SetInnerImage readies the slot for a food and ResetObject empties it. Handlers are attached in
 * OnEnable and removed in OnDisable under the same keys.
 */
#include "learning_games/animal_feed/AnimalOptionButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/animal_feed/AnimalFeedManager.h"
#include "learning_games/shell/CanvasDrag.h"

void AnimalOptionButton::OnEnable() {
    if (!innerImage) {
        // The second image found is taken as the food picture, so the order of images under the
        // slot matters. With fewer than two, innerImage stays empty and the image steps below are
        // skipped.
        const auto images = GetGameObject()->GetComponentsInChildren<engine::Image>(true);
        if (images.size() > 1) innerImage = images[1];
    }
    if (innerImage && !draggableObject) draggableObject = innerImage->GetGameObject()->GetComponent<CanvasDrag>();
    if (CanvasDrag* drag = draggableObject.Get()) {
        drag->targetReached.Add(
            reachedKey_, [this] { OnTargetReached(); }, RegistryKey());
        // Reaching the mouth, releasing and tapping all end in the same call, and the manager is
        // given only the slot, not which of them happened.
        drag->onPointerUp.Add(
            upKey_, [this] { OnTargetReached(); }, RegistryKey());
    }
    if (engine::Button* b = button.Get())
        b->OnClick().Add(
            clickKey_, [this] { OnTargetReached(); }, RegistryKey());
}

void AnimalOptionButton::OnDisable() {
    if (CanvasDrag* drag = draggableObject.Get()) {
        drag->targetReached.Remove(reachedKey_);
        drag->onPointerUp.Remove(upKey_);
    }
    if (engine::Button* b = button.Get()) b->OnClick().Remove(clickKey_);
}

void AnimalOptionButton::OnTargetReached() {
    if (AnimalFeedManager* manager = animalFeedManager.Get()) manager->OnTargetReached(this);
}

void AnimalOptionButton::SetInnerImage(engine::SpritePtr sprite) {
    currentFoodSprite = sprite;
    if (engine::Image* image = innerImage.Get()) {
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
        // OnRightAnswer leaves the picture at scale 0, so the next food would be invisible without
        // this.
        image->GetTransform()->SetLocalScale({1, 1, 1});
    }
    wrongAnswerCount = 0;
}

void AnimalOptionButton::ResetObject() {
    if (engine::Image* image = innerImage.Get()) {
        // A flight or shrink still running is tagged with this same transform, and would go on
        // moving the picture after it is put back at its origin.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(image->GetTransform()));
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    if (CanvasDrag* drag = draggableObject.Get()) {
        drag->ResetDragging();
        if (drag->rectTransform) drag->rectTransform->SetAnchoredPosition({0, 0});
    }
}

void AnimalOptionButton::ToggleInteraction(bool value) {
    if (engine::Image* image = innerImage.Get()) image->SetRaycastTarget(value);
    if (CanvasDrag* drag = draggableObject.Get()) drag->isDraggable = value;
}

void AnimalOptionButton::SetTarget(engine::Transform* target, float range) {
    if (CanvasDrag* drag = draggableObject.Get()) {
        drag->targetTransform = target;
        drag->range = range;
    }
}

void AnimalOptionButton::OnRightAnswer(const engine::Transform& mouth, double flySeconds, double shrinkSeconds) {
    engine::Image* image = innerImage.Get();
    if (!image) return;
    engine::Transform* food = image->GetTransform();
    engine::Ref<AnimalOptionButton> self(this);
    // The mouth's position is read once, so the food does not follow a mouth that moves during the
    // flight. The shrink starts only on arrival: with 0.5 s for each step the food is gone after 1
    // s.
    engine::TransformTweens::Move(food, mouth.Position(), flySeconds)
        .SetTarget(food)
        .OnComplete([self, food, shrinkSeconds] {
            if (!self) return;
            engine::TransformTweens::Scale(food, 0.0f, shrinkSeconds).SetTarget(food).OnComplete([self] {
                // Home again, still too small to see until the next round sets a food.
                if (self && self->draggableObject) self->draggableObject->MoveBackToOldPos(0);
            });
        });
}

void AnimalOptionButton::OnWrongAnswer(double returnSeconds) {
    CanvasDrag* drag = draggableObject.Get();
    if (!drag) return;
    // Dragging stays off until the return ends, so the child cannot grab the food while the tween
    // is moving it.
    drag->isDraggable = false;
    engine::Ref<CanvasDrag> held(drag);
    drag->MoveBackToOldPos(returnSeconds, [held] {
        if (held) held->isDraggable = true;
    });
}
