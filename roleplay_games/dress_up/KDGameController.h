#pragma once

#include <memory>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine
namespace com::Merrowin::InventoryMapper {
class InventoryLoaderOnItemPlaced;
}
class ScrollButtonHandler;

namespace com::Merrowin::Core {

// The fashion dress-up game's controller ("KidsDressingMain"): the kids, the burst effects and the star of a
// finished outfit, the faces a kid pulls after a good drop, and the banner room of the decoration phase.
class KDGameController : public BaseGameController, public SubMenuRegister {
public:
    static constexpr const char* kDecorationPhaseName = "DecorationPhase";
    static constexpr const char* kSceneName = "KidsDressingMain";
    // Where the boy's and the girl's roots stand while a banner shows.
    static constexpr engine::Vector3 kBannerRoom[] = {{1.47f, 2.0f, 0.0f}, {1.03f, 2.5f, 0.0f}};

    // Set when it wakes.
    static inline engine::Ref<KDGameController> instance;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene. The two kid roots: 0 the boy, 1 the girl.
    std::vector<engine::Ref<engine::GameObject>> placeholders;
    engine::Ref<InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;
    // Per kid, its faces; per kid, the overlay that shows one; the words said with each face.
    std::vector<std::vector<engine::SpritePtr>> ExpressionList;
    std::vector<engine::Ref<engine::Image>> ExpressionSprite;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> audioSource;
    // The star effect of a finished outfit and the burst effects.
    engine::Ref<engine::GameObject> finalStarEffect;
    std::vector<engine::Ref<engine::GameObject>> effects;
    // The sub-item list's scroll handler, whose limit the boy's categories set.
    engine::Ref<ScrollButtonHandler> scrollButtonHandler;

    int PrevRandomVal = 0;
    engine::Coroutine ExpressionRoutine;
    bool expressionRunning = false;

    void OpenSubMenu() override { Restart(); }
    // Shows one burst effect, never the one shown last.
    void PlayEffects();
    // Hides the final star effect and every dressing effect (the overlay's Done press).
    void DisableAllEffects();
    // Half a second from now the chosen kid pulls a random face and says its word, for three seconds; a
    // running face routine is stopped first.
    void ShowRandomExpression();
    // In the decoration phase of the Merrowin edition with ads allowed, moves both kids aside for the
    // banner; otherwise nothing.
    void MovePanel();
    // The scroll limit of a category's sub-item list: set for the boy's limited categories only.
    void ApplyScrollLimit(const std::string& category);

    // The effect to show of `count`, never `previous` when there is another; with fewer than two there is
    // no other choice and the one there is (or -1 for none) comes back at once.
    static int PickEffect(int count, int previous);

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;

private:
    engine::Routine ExpressionAfterDrop(int kid);
};

}  // namespace com::Merrowin::Core
