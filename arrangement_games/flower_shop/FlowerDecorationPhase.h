#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
class FlowerPotDataController;

// The flower shop's arranging: the chosen shop shown, the menu live, and the Done gate: Done is refused
// while a pot of the shop is begun but not finished (those pots blink) and comes back as soon as no pot
// blocks it any more; a shop whose pots are all empty or finished is pictured and the game moves on.
class FlowerDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    static constexpr const char* kSceneName = "FlowerShopNew";
    static constexpr const char* kWaterSprayCanvas = "WaterSprayCanvas";
    static constexpr double kFirstGuideSeconds = 0.3;

    static inline engine::Ref<FlowerDecorationPhase> Instance;

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    engine::Ref<engine::GameObject> disableObj;
    // One stage per shop, by variant id.
    std::vector<engine::Ref<engine::GameObject>> _placeHolders;
    engine::Vector2 _screenshotSize{500, 500};
    // The pots of shops 0, 1 and 2; each carries a FlowerPotDataController.
    std::vector<engine::Ref<engine::GameObject>> Shop1PlaceHolderController;
    std::vector<engine::Ref<engine::GameObject>> Shop2PlaceHolderController;
    std::vector<engine::Ref<engine::GameObject>> Shop3PlaceHolderController;
    // The Done gate found an unfinished pot.
    bool LockButtonClick = false;

    void StartPhase() override;
    void EndPhase() override;

    // The pots of the chosen shop (the third shop's for any variant past the second).
    const std::vector<engine::Ref<engine::GameObject>>& ShopPots(int selectedItemId) const;
    // Every pot of the chosen shop whose check failed blinks.
    void SetBlinkTheme();
    // Hides what must not show, takes the result picture and, once it is taken, moves the game on.
    void OnDoneClicked();
    // Something landed in the shop: after a refused Done, Done shows again once no pot blocks it.
    void OnShopChanged();
    bool DoneRefused() const { return doneRefused_; }

private:
    // The overlay's Done: the gate, then the picture or the blink.
    void DoneGate();
    // Reads every pot of the chosen shop again; whether one is begun but not finished.
    bool AnyPotBlocks();
    std::vector<FlowerPotDataController*> Pots() const;
    engine::Routine GuideAfterMenuShown();
    void GuideHand();
    bool doneRefused_ = false;
    bool capturing_ = false;
};
