#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"

#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

namespace {

void ShowOverlay(bool shown) {
    if (auto* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(shown);
}

}  // namespace

void FlowerDecorationPhase::RegisterSceneHooks() {
    // The overlay's Done completion: the shop stays open (its incomplete pots blink) until every pot is done.
    com::Merrowin::Core::SceneHooks::For(kSceneName).doneCompleted = [](GameHUDManager& overlay) {
        auto* shop = Kestrelwood::Common::ManagerFactory::Get<FlowerDecorationPhase>();
        if (!shop) return;
        if (!shop->PotsDone()) {
            shop->SetBlinkTheme();
            return;
        }
        shop->OnDoneClicked();
        if (overlay.sparkelEffect) overlay.sparkelEffect->SetActive(false);
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
    };
}

bool FlowerDecorationPhase::PotsDone() {
    LockButtonClick = false;
    if (engine::GameObject* spray = engine::GameObject::Find(kWaterSprayCanvas)) spray->SetActive(false);
    const auto* game = GameController::Instance();
    const auto& pots = ShopPots(game ? game->SelectedItemId() : 0);
    for (const auto& pot : pots) {
        if (auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr) data->StartCheckingData();
    }
    for (const auto& pot : pots) {
        const auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr;
        if (data && data->ConditionCheck) {
            LockButtonClick = true;
            break;
        }
    }
    return !LockButtonClick;
}

const std::vector<engine::Ref<engine::GameObject>>& FlowerDecorationPhase::ShopPots(int selectedItemId) const {
    if (selectedItemId == 0) return Shop1PlaceHolderController;
    if (selectedItemId == 1) return Shop2PlaceHolderController;
    return Shop3PlaceHolderController;
}

void FlowerDecorationPhase::SetBlinkTheme() {
    const auto* game = GameController::Instance();
    for (const auto& pot : ShopPots(game ? game->SelectedItemId() : 0)) {
        auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr;
        if (data && data->ConditionCheck) data->Blink();
    }
}

void FlowerDecorationPhase::OnDoneClicked() {
    // Neither the menus nor the overlay belong in the shop's picture.
    if (disableObj) disableObj->SetActive(false);
    ShowOverlay(false);
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    auto moveOn = [](const engine::SpritePtr&) {
        if (auto* game = GameController::Instance()) game->ActivateNextPhase();
        ShowOverlay(true);
    };
    if (!capture) {
        engine::Log::Error("FlowerDecorationPhase: no screen capture in the scene; the shop goes on without a picture");
        moveOn(nullptr);
        return;
    }
    capture->ReadPixels(static_cast<int>(_screenshotSize.x), static_cast<int>(_screenshotSize.y), moveOn, true);
}
