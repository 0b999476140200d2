#pragma once

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The baby phone's controller ("BabyPhoneMain"). So far what the overlay's back handling calls: the
// phone's own back road.
class BabyPhoneGameController : public com::Merrowin::Core::BaseGameController,
                                public com::Merrowin::Core::SubMenuRegister {
public:
    static inline engine::Ref<BabyPhoneGameController> instance;
    static constexpr const char* kSceneName = "BabyPhoneMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene: the home control, whose button the selection intro enables.
    engine::Ref<engine::GameObject> homeBtnTransform;

    // From a section back to the section picker, or from the picker to the main menu.
    void OnBackButtonClicked();
    void OpenSubMenu() override { Restart(); }

protected:
    void AwakeChild() override;
    void OnDestroyChild() override { instance = nullptr; }
};
