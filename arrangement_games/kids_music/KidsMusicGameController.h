#pragma once

#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::KidsMusic {

// The kids-music game's controller ("KidsMusicMain"): the instrument picker, the playing phase and the
// result, with the game's own back road (instrument to picker, picker to the main menu).
class KidsMusicGameController : public com::Merrowin::Core::BaseGameController,
                                public com::Merrowin::Core::SubMenuRegister {
public:
    static constexpr const char* kAnalyticsName = "music_maestro";
    static constexpr const char* kSceneName = "KidsMusicMain";
    static constexpr int kInstrumentCount = 4;
    // The phases in order: the picker, the playing phase, the result.
    static constexpr int kPlayingPhase = 1;

    static inline engine::Ref<KidsMusicGameController> instance;

    // Set in the scene: the note effect's template and the four instrument panels, by instrument id.
    engine::Ref<engine::GameObject> keyNoteEffect;
    std::vector<engine::Ref<engine::GameObject>> placeHolders;
    // The picker's chosen flag; the back road clears it.
    bool SubmenuClicked = false;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Back from an instrument to the picker, from a later phase to the first, or from the picker home.
    void HomeBtnClicked();
    void OpenSubMenu() override { Restart(); }
    // The quit popup's hook: nothing to undo here.
    void SwitchBack();
    void ResetAllPlaceHolder();

protected:
    void AwakeChild() override;
    void Start() override;
    void OnDestroyChild() override {
        if (instance.Get() == this) instance = nullptr;
    }
};

}  // namespace com::Merrowin::KidsMusic
