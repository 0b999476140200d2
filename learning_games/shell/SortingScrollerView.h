#pragma once

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "learning_games/shell/ActivityProfile.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AudioController;

// What the two sorting scenes share: the back road (button and back key: a click 0.2 s later, then the
// scene switch of the game's round), the finger trail that follows the pointer and shows while it is pressed, and the
// drag sound, repeated every 4.7 s of a long press.
class SortingScrollerView : public engine::Component {
public:
    static constexpr double kBackDelay = 0.2;
    static constexpr double kDragSoundEvery = 4.7;
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kDragTag = "OnDragging";

    // The game's profile, whose scene switch the back road takes.
    ActivityProfile profile;
    engine::Ref<engine::Button> backButton;
    engine::Ref<AudioController> _audioController;
    engine::Ref<engine::GameObject> trailEffect;
    bool isMouseDown = false;
    bool isCompletedAudio = false;

    void OnBackButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DelayForBackButon();

    engine::HandlerKey backKey_{};
    engine::HandlerKey clickKey_{};
    bool listening_ = false;
};
