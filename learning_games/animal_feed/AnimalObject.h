#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class AnimalFeedManager;

// One animal of the deck: its mouth (where every food is dropped), its own food and two wrong ones, its
// name and its sound, and the rig the eating plays on: the body that bobs ("animation"), the open mouth
// that chews (pose 1, shown while eating) and the closed smile (pose 2, at rest).
class AnimalObject : public engine::Component {
public:
    engine::Ref<engine::Transform> mouthPlaceHolder;
    engine::SpritePtr animalFood;
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::shared_ptr<const engine::AudioClip> animalSound;
    engine::Ref<AnimalFeedManager> animalFeedManager;
    float delayValue = 2;
    std::vector<engine::SpritePtr> options;
    engine::Ref<engine::Button> button;

    // The rig.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::GameObject> eatingPose;
    engine::Ref<engine::GameObject> restPose;
    engine::Ref<engine::Transform> jaw;
    double chewSeconds = 0.9;

    void OnClickItem();
    void PlaySound();
    void PlayAnimationWithSound(double seconds);
    void SetParent(AnimalFeedManager* manager) { animalFeedManager = manager; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine SoundAfter(double seconds);
    engine::HandlerKey clickKey_ = engine::HandlerKey::NewToken();
};
