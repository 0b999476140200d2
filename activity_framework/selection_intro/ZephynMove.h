#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The entrance of a game's selection screen: the choices pop in one after another with a bounce, a
// pop-up sound and a confetti burst each, then the game's narration speaks. It also asks for the banner
// and plays the app's title voice once per run. Placed on the selection panel in the scene.
class ZephynMove : public engine::Component {
public:
    static constexpr double kGrowSeconds = 1.0;
    static constexpr double kSoundDelay = 0.35;
    static constexpr double kNextChoiceSeconds = 0.4;
    static constexpr double kBabyPhoneHomeDelay = 0.2;
    static constexpr float kConfettiScale = 40.0f;
    static constexpr float kJuicerConfettiScale = 220.0f;
    static constexpr const char* kConfettiName = "ConfettiBlastForSubmenu";

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> MoveAnimatingObjects;
    engine::Ref<engine::GameObject> Confetti;
    float DelayForGameNarrationAudio = 0.0f;
    std::shared_ptr<const engine::AudioClip> GameNarration;
    std::shared_ptr<const engine::AudioClip> Tittle;

protected:
    void Start() override;

private:
    engine::Routine Intro();
    void PopIn(engine::GameObject* choice);
    void BurstConfetti(const engine::GameObject* choice);
};
