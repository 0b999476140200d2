#pragma once

#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The baby phone's controller ("BabyPhoneMain"): the home screen's picker, the open section and the
// home button that brings the picker back. Every page reaches the chosen section through `instance`.
class BabyPhoneGameController : public com::Merrowin::Core::BaseGameController,
                                public com::Merrowin::Core::SubMenuRegister {
public:
    static inline engine::Ref<BabyPhoneGameController> instance;
    static constexpr const char* kSceneName = "BabyPhoneMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene: the section pages by section id, and the home button on the phone's body.
    std::vector<engine::Ref<engine::GameObject>> placeHolders;
    engine::Ref<engine::GameObject> homeBtnTransform;

    // The home button: back to the home screen, every page hidden, a running tutorial ended.
    void HomeBtnClicked();
    void ResetAllPlaceHolder();
    // From a section back to the home screen, or from the home screen to the main menu.
    void OnBackButtonClicked();
    void OpenSubMenu() override { Restart(); }

    // The open section counts as used this visit.
    static void MarkUsed();
    // The app's tap sound.
    static void Click();
    static bool TutorialOn();
    // Whether taps reach the home button.
    static void SetHomeButtonClickable(bool clickable);

protected:
    void AwakeChild() override;
    void OnDestroyChild() override { instance = nullptr; }
};
