#pragma once

#include <memory>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::InventoryMapper {
class InventoryLoaderOnItemPlaced;
}
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The flower shop's game controller: the shop picker, the arranging and the picture of the shop, the sound
// of a placed vase, the celebration effects of good drops and the way back to the picker.
class FlowerGameController : public com::Merrowin::Core::BaseGameController,
                             public com::Merrowin::Core::SubMenuRegister {
public:
    static inline engine::Ref<FlowerGameController> instance;

    // Set in the scene.
    engine::Ref<engine::Text> playerName;
    std::shared_ptr<const engine::AudioClip> correctSound;
    engine::Ref<engine::GameObject> selectionPanel;
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;
    int PrevRandomVal = 0;
    // Inactive particle templates; a copy of one celebrates a good drop.
    std::vector<engine::Ref<engine::GameObject>> Effects;

    void OpenSubMenu() override { Restart(); }
    void OnDoneClicked() { ActivateNextPhase(); }
    void OnBackButton();
    void PlayCorrectSound();
    // A template other than the one picked last (with one template, that one); none without templates.
    engine::GameObject* GetRandomEffect();

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;
};
