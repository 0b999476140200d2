#pragma once

#include <vector>

#include "activity_framework/phases/GameController.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Core {

// The fashion dress-up game's controller ("KidsDressingMain"). So far only what the scenery components
// and the overlay call: the static instance, the banner room of the decoration phase and the effects.
class KDGameController : public GameController {
public:
    static constexpr const char* kDecorationPhaseName = "DecorationPhase";
    // Where the boy's and the girl's roots stand while a banner shows.
    static constexpr engine::Vector3 kBannerRoom[] = {{1.47f, 2.0f, 0.0f}, {1.03f, 2.5f, 0.0f}};

    // Set when it wakes.
    static inline engine::Ref<KDGameController> instance;
    static constexpr const char* kSceneName = "KidsDressingMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // The two kid roots: 0 the boy, 1 the girl.
    std::vector<engine::Ref<engine::GameObject>> placeholders;
    // Set in the scene: the star effect of a finished outfit and the dressing effects.
    engine::Ref<engine::GameObject> finalStarEffect;
    std::vector<engine::Ref<engine::GameObject>> effects;

    // In the decoration phase of the Merrowin edition with ads allowed, moves both kids aside for the
    // banner; otherwise nothing.
    void MovePanel();
    // Hides the final star effect and every dressing effect (the overlay's Done press).
    void DisableAllEffects();

protected:
    void AwakeChild() override;
};

}  // namespace com::Merrowin::Core
