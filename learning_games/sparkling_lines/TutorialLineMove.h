#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

// The opening hint under a hand: a fuse fills up, rests, then burns back with a spark and ends in a bang.
// It runs once per visit: the fill never rises again once it has burnt back.
class TutorialLineMove : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    float fillSpeed = 1.0f;
    double displayDuration = 0.5;
    float fillAmount = 0;
    bool isFilling = false;
    engine::Vector3 originalStartPosition{}, originalEndPosition{};
    engine::Ref<engine::GameObject> Bright, BlastEffect, TutHand;
    std::shared_ptr<const engine::AudioClip> drawAudio, blastAudio;
    engine::Ref<engine::AudioSource> aSource;

    // Kept for the scene's controls; the fill starts by itself.
    void StartFilling() {}
    bool IsBurningBack() const { return burningBack_; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartBurnBack();
    void Drain();
    void SetFill(float amount);

    bool burningBack_ = false;
};
