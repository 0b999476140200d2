#pragma once

#include "arrangement_games/bakery/BakeryStep.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// Five seconds of mixing: the whisk spins over the bowl, the batter shows in it, and the recipe moves on.
class Mixer : public BakeryStep {
public:
    static constexpr float kSwing = 25.0f;
    static constexpr double kSwingSeconds = 0.25;

    engine::Ref<engine::Image> mixerImg;
    // The object that carries the tray whose batter shows in the bowl.
    engine::Ref<engine::GameObject> Traycontroller;

    void OnStateStart() override;
    void OnChangeState() override;
};
