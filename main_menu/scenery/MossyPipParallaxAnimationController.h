#pragma once

#include "engine/core/Ref.h"
#include "main_menu/scenery/MainmenuToyController.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine

class TweenRotation;

// The Mossy Pip edition's menu toys: besides the bomb, snowman and speaker, a spinning star, Santa, a drum
// and a bonfire. Coming back to the menu from anywhere but "Splash" lights the bonfire for 10 s and spins
// the snowman.
class MossyPipParallaxAnimationController : public MainmenuToyController {
public:
    static constexpr double kStarSeconds = 3.0;
    static constexpr double kEntryFireSeconds = 10.0;
    static constexpr double kShakeSeconds = 0.3;

    // Set in the scene; an absent part is skipped.
    bool SnowManClicked = false;
    bool StarClicked = false;
    engine::Ref<engine::AudioSource> SnowManAudio;
    engine::Ref<engine::GameObject> StarObject;
    engine::Ref<engine::AudioSource> starAudio;
    engine::Ref<TweenRotation> starTween;
    engine::Ref<engine::GameObject> Santa;
    engine::Ref<engine::AudioSource> santaAudio;
    engine::Ref<engine::GameObject> Drum;
    engine::Ref<engine::AudioSource> drumAudio;
    engine::Ref<engine::ParticleSystem> FireEffect;
    engine::Ref<engine::AudioSource> FireEffectAudio;

    void OnclickPlaySnowManAnimation();
    void OnClickStar();
    void OnClickSanta();
    void OnClickDrum();
    void OnClickBornFire();

protected:
    void Start() override;

private:
    static void Shake(engine::GameObject* element, engine::AudioSource* audio);
};
