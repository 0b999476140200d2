#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/core/Routine.h"
#include "main_menu/scenery/MainmenuToyController.h"

namespace engine {
class AudioSource;
class GameObject;
class TweenComponent;
}  // namespace engine

class TweenRotation;

// The Merrowin edition's menu toys: besides the bomb, snowman and speaker, a rocking horse, a sheep that
// trots off and comes home, and a bee that flies a round.
class HopscapeMainmenuAnimationController : public MainmenuToyController {
public:
    static constexpr double kSheepStart = 0.2;
    static constexpr double kSheepSound = 2.0;
    static constexpr double kSheepWalk = 2.5;
    static constexpr double kSheepHome = 1.0;
    static constexpr double kBeeCoolDown = 7.0;
    static constexpr double kBeeLegSeconds = 3.0;

    // Set in the scene; an absent part is skipped.
    engine::Ref<engine::GameObject> Horse;
    engine::Ref<engine::AudioSource> horseAudio;
    engine::Ref<TweenRotation> horseTween;
    engine::Ref<engine::GameObject> Sheep;
    engine::Ref<engine::AudioSource> sheepAudio;
    engine::Ref<TweenRotation> sheepTween;
    engine::Ref<engine::TweenComponent> sheepAnimator;  // its walk
    engine::Ref<engine::GameObject> SheepTarget;        // where the sheep ends up
    bool SheepIsClicked = false;
    engine::Ref<engine::GameObject> Bee;
    engine::Vector3 beeFlight{160, 60, 0};  // the far point of its round, from where it rests
    engine::Ref<engine::AudioSource> beeAudio;
    bool BeeIsClicked = false;
    bool startSnowMan = false;  // the scene's choice: the snowman spins from the first frame

    void PlayHorseAnimation();
    void HorseAnimationFinished();
    void PlaySheepAudio();
    void OnClickBee();

protected:
    void Start() override;

private:
    engine::Routine SheepWalk();
    // The bee's round out and home.
    engine::Routine BeeMoving();
};
