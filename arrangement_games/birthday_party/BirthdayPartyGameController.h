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
}

// The birthday party's game controller: the picker, the get-started page, the decoration and the result,
// the sound of a good drop, the drop effects (never the same twice running), the birthday song and the way
// back to the picker.
class BirthdayPartyGameController : public com::Merrowin::Core::BaseGameController,
                                    public com::Merrowin::Core::SubMenuRegister {
public:
    static inline engine::Ref<BirthdayPartyGameController> instance;

    // Set in the scene.
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;
    std::shared_ptr<const engine::AudioClip> correctSound;
    int PrevRandomVal = 0;
    // Hidden particle templates, copied for each drop.
    std::vector<engine::Ref<engine::GameObject>> Effects;
    engine::Ref<engine::GameObject> TargetObj;
    // The song the first cake starts, looping until Done or back.
    std::shared_ptr<const engine::AudioClip> birthdaySong;

    void OpenSubMenu() override { Restart(); }
    void PlayCorrectSound();
    // A template other than the one drawn last; the only one when there is one; nullptr without any.
    engine::GameObject* GetRandomEffect();
    // Loops the birthday song on the sound controller's common source (stopped by its StopCommonAudio).
    void PlayBirthdaySound();

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;
};
