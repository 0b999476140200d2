#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace Merrowin::Game::Popups {

// The end of a round: stars, then Collect (tapped, or by itself after 3 s) shows the finish panel; once its
// celebration is over it asks for an interstitial and reloads the game. The collect step runs once, however it was
// reached.
class ResultScreenPopup : public Popup {
public:
    static constexpr double kAutoCollectSeconds = 3.0;
    static constexpr double kResetDelay = 0.1;
    static constexpr float kCollectPulseScale = 1.2f;
    static constexpr double kCollectPulseSeconds = 0.4;
    static constexpr double kStarDelay = 0.25;
    static constexpr double kStarGrowSeconds = 0.25;
    static constexpr double kStarInterval = 0.2;

    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> disableObject;
    engine::Ref<engine::GameObject> starAnim;
    engine::Ref<engine::Button> collectButton;

    virtual void OnClick_Collect();
    void OnClickCollectDone();
    void ResetGame();
    void ShowCloseButton();
    void SetStars(int number);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowStarAnim(int number);

    bool collectTapped_ = false;
    bool collectDone_ = false;
    bool resetDone_ = false;
    engine::TweenHandle pulse_;
};

}  // namespace Merrowin::Game::Popups
