#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A category button of the kids-room menu. So far what the framework's tutorial check calls: the
// sub-menu's tutorial animation.
class KidsRoomMenuItemHolder : public engine::Component {
public:
    static constexpr const char* kTutorialState = "Tutorial";

    // The last holder that started.
    static inline engine::Ref<KidsRoomMenuItemHolder> Instance;
    static constexpr const char* kSceneName = "KidsRoomArrangement";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    engine::Ref<engine::Animator> tutorialAnimator;

    void PlayTutorialManually();

protected:
    void Start() override { Instance = this; }
};
