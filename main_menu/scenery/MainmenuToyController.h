#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class TweenComponent;
}  // namespace engine

class AudioController;

// What the tap toys of both editions' menu scenery share: the bomb whose fireworks light the sky, the
// snowman that spins in falling snow, and the speaker that plays a tune with music notes. Every tap logs
// ("mainmenu_parallax_element", "selected", the toy). The timed steps are the component's and end with it.
class MainmenuToyController : public engine::Component {
public:
    static constexpr const char* kEvent = "mainmenu_parallax_element";
    static constexpr const char* kWooshTag = "Woosh";
    static constexpr const char* kFireworksTag = "Fireworks";
    static constexpr double kFireworksDelay = 1.5;
    static constexpr double kFireworkSeconds = 1.0;
    static constexpr double kSnowmanTurnSeconds = 0.1;
    static constexpr int kSnowmanTurns = 10;
    static constexpr double kSnowmanRepeatDelay = 5.0;
    static constexpr float kBombPressedScale = 0.8f;

    // Set in the scene.
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::ParticleSystem> BombSparkEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> Fireworks;
    engine::Ref<engine::ParticleSystem> Snow;
    engine::Ref<engine::ParticleSystem> MusicalEffects;
    engine::Ref<engine::GameObject> SnowMan;
    engine::Ref<engine::GameObject> Bomb;
    engine::Ref<engine::TweenComponent> bombAnimator;  // the bomb's idle animation
    bool BombButtonClicked = false;

    void OnclickBomb();
    void OnClickSpeaker();
    // The snowman's spin in the snow, again 5 s after each end, for as long as the scene lives.
    void PlaySnowManAnimation();

protected:
    static void Log(std::string_view element);
    // Ten turns of the snowman there and back; the snow falls meanwhile.
    engine::Routine SnowManTurns();

private:
    engine::Routine FireworksShow();
};
