#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// The flower shop's decoration phase. So far what the overlay's Done press uses: the pots of the three
// shops, the lock the Done gate sets, the blink of unfinished pots and the finishing of the shop.
class FlowerDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    static constexpr const char* kSceneName = "FlowerShopNew";
    static constexpr const char* kWaterSprayCanvas = "WaterSprayCanvas";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene.
    engine::Ref<engine::GameObject> disableObj;
    engine::Vector2 _screenshotSize{500, 500};
    // The pots of shops 0, 1 and 2; each carries a FlowerPotDataController.
    std::vector<engine::Ref<engine::GameObject>> Shop1PlaceHolderController;
    std::vector<engine::Ref<engine::GameObject>> Shop2PlaceHolderController;
    std::vector<engine::Ref<engine::GameObject>> Shop3PlaceHolderController;
    // The Done gate found an unfinished pot.
    bool LockButtonClick = false;

    // The pots of the chosen shop (the third shop's for any variant past the second).
    const std::vector<engine::Ref<engine::GameObject>>& ShopPots(int selectedItemId) const;
    // Every pot of the chosen shop whose check failed blinks.
    void SetBlinkTheme();
    // Hides what must not show, takes the result picture and, once it is taken, moves the game on.
    void OnDoneClicked();

private:
    // Reads every pot of the chosen shop again and locks Done at the first one begun but not finished;
    // whether the shop may finish.
    bool PotsDone();
};
