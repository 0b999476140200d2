#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The cupcake's decoration animations (on the scene object "Cupckes Liners"), one per decoration the
// framework's drop names.
class CupCakeAnimations : public engine::Component {
public:
    static inline engine::Ref<CupCakeAnimations> Instance;

    // Set in the scene.
    engine::Ref<engine::Animator> animator;

    void Playcupcakeliner1Animation() { Play("cupcake liner 1"); }
    void Playcupcakeliner2Animation() { Play("cupcake liner 2"); }
    void Playcupcakeliner3Animation() { Play("cupcake liner 3"); }
    void Playcupcakeliner4Animation() { Play("cupcake liner 4"); }
    void PlayChocoChipsCupcakeAnimation() { Play("Choco Chips Cupcake"); }
    void PlayRainbowSprinklesCupcakeAnimation() { Play("Rainbow Sprinkles Cupcake"); }
    void PlayTuttifruityCupcakeAnimation() { Play("Tutti fruity Cupcake"); }
    void Playribbon1Animation() { Play("ribbon 1"); }
    void Playribbon2Animation() { Play("ribbon 2"); }
    void Playstickers1Animation() { Play("stickers-1"); }
    void Playstickers3Animation() { Play("stickers-3"); }
    void Playstickers4Animation() { Play("stickers-4"); }

    // The last animation asked for.
    // The animations stop: the Done of the decoration.
    void DisableAllAnimators();

    std::string_view LastPlayed() const { return last_; }

protected:
    void Start() override;

private:
    void Play(std::string_view state);
    std::string_view last_;
};
