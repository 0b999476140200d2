#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Each time its object is shown, its objects pop in one after another; in the kids-music scene each key
// sounds once as it pops in, elsewhere the matching source is switched on.
class AnimateOnStart : public engine::Component {
public:
    static constexpr double kGrowSeconds = 0.75;
    static constexpr double kGuitarDelay = 0.3;

    std::vector<engine::Ref<engine::GameObject>> animatingObjects;
    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    double TIME_DELAY = 0.1;
    engine::Vector3 ScaleValue{1, 1, 1};
    bool UseScale = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Intro();
    static void AutoPlay(engine::GameObject& key, int instrument);
};
