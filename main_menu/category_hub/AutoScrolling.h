#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
}

// The hub's entry slide: its row of tiles glides in from the left the first time the hub is entered, which
// also marks the hub as open; leaving the hub by its back road clears the mark, so the slide plays again.
class AutoScrolling : public engine::Component {
public:
    static constexpr double kSlideSeconds = 1.2;

    static inline engine::Ref<AutoScrolling> sp;

    // Set in the scene: what slides, and from which local x.
    engine::Ref<engine::GameObject> scrollView;
    float fromX = -7500.0f;

    void UpdateScroolView();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::TweenHandle slide_;
};
