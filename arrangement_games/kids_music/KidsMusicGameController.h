#pragma once

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::KidsMusic {

// The kids-music game's controller ("KidsMusicMain"). So far what the overlay's back handling calls: the
// game's own home button.
class KidsMusicGameController : public com::Merrowin::Core::BaseGameController,
                                public com::Merrowin::Core::SubMenuRegister {
public:
    static constexpr const char* kAnalyticsName = "music_maestro";

    static inline engine::Ref<KidsMusicGameController> instance;
    static constexpr const char* kSceneName = "KidsMusicMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Back from an instrument to the picker, from a later phase to the first, or from the picker home.
    void HomeBtnClicked();
    void OpenSubMenu() override { Restart(); }

protected:
    void AwakeChild() override;
    void OnDestroyChild() override { instance = nullptr; }
};

}  // namespace com::Merrowin::KidsMusic
