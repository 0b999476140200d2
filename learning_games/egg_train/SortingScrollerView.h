#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AudioController;

// What both sorting scenes share: the back button and key (a click 0.2 s later, then the previous scene),
// the finger trail, and the drag sound that repeats every 4.7 s of a long press.
class SortingScrollerView : public engine::Component {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<AudioController> _audioController;
    engine::Ref<engine::GameObject> trailEffect;
    bool isCompletedAudio = false;
    bool isMouseDown = false;

    SortingScrollerView();
    void OnBackButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DelayForBackButon();
    LearningRound round_;
};
