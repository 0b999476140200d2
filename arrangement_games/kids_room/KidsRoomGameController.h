#pragma once

#include <memory>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::InventoryMapper {
class InventoryLoaderOnItemPlaced;
}

namespace com::Merrowin::Core {

// The kids room's game controller: the picker, the decoration and the result, the sound of a good drop,
// and the way back to the picker.
class KidsRoomGameController : public BaseGameController, public SubMenuRegister {
public:
    static inline engine::Ref<KidsRoomGameController> instance;

    // Set in the scene.
    engine::Ref<InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;
    std::shared_ptr<const engine::AudioClip> correctSound;

    void OpenSubMenu() override { Restart(); }
    void PlayCorrectSound();

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;
};

}  // namespace com::Merrowin::Core
