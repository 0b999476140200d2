#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The birthday party's box hint. So far what the framework's tutorial check calls: start the hint while
// the tutorial is on, the hint is allowed and boxes remain.
class PlayBoxTutorialAnimation : public engine::Component {
public:
    static inline engine::Ref<PlayBoxTutorialAnimation> Instance;
    static constexpr const char* kSceneName = "BirthdayPartyArrangement";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    bool AnimationIsAllowed = true;
    // Set in the scene: the boxes still to open.
    std::vector<engine::Ref<engine::GameObject>> boxes;
    bool IsPlaying = false;

    void PlayAnimation();

protected:
    void Awake() override { Instance = this; }
};
