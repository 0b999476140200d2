#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The cookie's topping animations (on the scene object "Topping").
class CookiesAnimations : public engine::Component {
public:
    static inline engine::Ref<CookiesAnimations> Instance;

    // Set in the scene.
    engine::Ref<engine::Animator> animator;

    void PlayChocoChipsCookieAnimation() { Play("Choco Chips Cookie"); }
    void PlayRainbowSprinklesCookieAnimation() { Play("Rainbow Sprinkles Cookie"); }
    void PlayTuttifruityCookieAnimation() { Play("Tutti fruity Cookie"); }

    // The animations stop: the Done of the decoration.
    void DisableAllAnimator();

    std::string_view LastPlayed() const { return last_; }

protected:
    void Start() override;

private:
    void Play(std::string_view state);
    std::string_view last_;
};
