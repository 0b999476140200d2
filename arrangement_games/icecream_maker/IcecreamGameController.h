#pragma once

#include <memory>
#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/phases/SubMenuRegister.h"
#include "engine/core/Ref.h"

namespace engine {
class Template;
}
namespace com::Merrowin::InventoryMapper {
class InventoryLoaderOnItemPlaced;
}

// The ice-cream maker's controller ("IcecreamMaker"): the picker of the treat, its decoration and the
// result; the poofs of good drops, never the same twice in a row; the treat's clips stopped on Done.
class IcecreamGameController : public com::Merrowin::Core::BaseGameController,
                               public com::Merrowin::Core::SubMenuRegister {
public:
    static constexpr const char* kSceneName = "IcecreamMaker";
    static constexpr const char* kQuitPopup = "Popups/QuitPopup";

    static inline engine::Ref<IcecreamGameController> instance;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    std::vector<std::shared_ptr<const engine::Template>> Effects;
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoaderOnItemPlaced> inventoryLoader;

    void OpenSubMenu() override { Restart(); }
    void OnDoneClicked() { ActivateNextPhase(); }
    void OnBackButton();
    // A template other than the last one picked (which starts as the first); the only one when there is
    // one, none when there is none.
    const engine::Template* GetRandomEffect();
    // The Done press: the shown treat's clips stop.
    void DoneClicked();

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;

private:
    int PrevRandomVal = 0;
};
