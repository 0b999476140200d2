/*
 * Joins a picture, its drag handling and a button into one slot that reports to a manager.
 * SetInnerImage stores the food and zeroes the wrong count, which IncrementWrongCounter then
 * raises until IsWrongCountReach turns true.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class AnimalFeedManager;
class CanvasDrag;

// One food slot: the food picture the child drags to the animal's mouth, drops anywhere or taps.
class AnimalOptionButton : public engine::Component {
public:
    static constexpr int kWrongCountLimit = 3;

    engine::Ref<engine::Image> innerImage;
    engine::Ref<CanvasDrag> draggableObject;
    engine::Ref<AnimalFeedManager> animalFeedManager;
    // Kept through ResetObject, which clears only the picture on screen, so GetFoodImage still
    // returns the last food.
    engine::SpritePtr currentFoodSprite;
    int wrongAnswerCount = 0;
    engine::Ref<engine::Button> button;

    void OnTargetReached();
    void SetInnerImage(engine::SpritePtr sprite);
    void ResetObject();
    void ToggleInteraction(bool value);
    void OnRightAnswer(const engine::Transform& mouth, double flySeconds, double shrinkSeconds);
    void OnWrongAnswer(double returnSeconds);
    void SetTarget(engine::Transform* target, float range);
    void SetParentManager(AnimalFeedManager* manager) { animalFeedManager = manager; }
    engine::SpritePtr GetFoodImage() const { return currentFoodSprite; }
    void IncrementWrongCounter() { ++wrongAnswerCount; }
    // Strictly above the limit: three wrong answers give false, the fourth gives true.
    bool IsWrongCountReach() const { return wrongAnswerCount > kWrongCountLimit; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One key for each event, so OnDisable removes exactly the handlers OnEnable added.
    engine::HandlerKey reachedKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey upKey_ = engine::HandlerKey::NewToken();
    engine::HandlerKey clickKey_ = engine::HandlerKey::NewToken();
};
