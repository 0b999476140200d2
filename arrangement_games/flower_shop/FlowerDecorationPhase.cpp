/*
 * Runs the arranging step of the chosen shop. StartPhase clears the gate's state, shows one stage
 * and starts the delayed guide. A press of Done comes in through the scene hook to DoneGate, which
 * either makes the blocking pots blink or goes on to the picture and the next phase. A drop that
 * lands reports to OnShopChanged, which moves the guiding hand and may bring Done back.
 * LockButtonClick holds the gate's latest answer, while doneRefused_ remembers that a refusal is
 * still open.
 */
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"

#include "activity_framework/SceneHooks.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/flower_shop/ArrangementTutorial.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;

namespace {

// Without a game controller this answers 0, the first shop, so the callers need no null check of
// their own.
int SelectedShop() {
    const auto* game = GameController::Instance();
    return game ? game->SelectedItemId() : 0;
}

}  // namespace

void FlowerDecorationPhase::RegisterSceneHooks() {
    // The overlay's Done completion: the shop stays open (its unfinished pots blink) until every pot is done.
    com::Merrowin::Core::SceneHooks::For(kSceneName).doneCompleted = [](GameHUDManager& overlay) {
        auto* shop = Kestrelwood::Common::ManagerFactory::Get<FlowerDecorationPhase>();
        if (!shop) return;
        // The gate runs first because the next test reads the LockButtonClick it has just written.
        // After a refusal the hook returns early, leaving the sparkle as it was and playing no
        // click.
        shop->DoneGate();
        if (shop->LockButtonClick) return;
        if (overlay.sparkelEffect) overlay.sparkelEffect->SetActive(false);
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
    };
}

void FlowerDecorationPhase::StartPhase() {
    Instance = this;
    DecorationPhase::StartPhase();
    // A phase can be started again, so the flags of the last run must go: a capturing_ left true
    // would make OnDoneClicked return at once.
    capturing_ = false;
    doneRefused_ = false;
    LockButtonClick = false;
    const int shop = SelectedShop();
    // With three stages and shop 1, stages 0 and 2 are switched off and stage 1 on. An id outside
    // the list switches them all off, which the check below logs; an empty list is not reported.
    for (std::size_t n = 0; n < _placeHolders.size(); ++n) {
        if (engine::GameObject* stage = _placeHolders[n].Get()) stage->SetActive(static_cast<int>(n) == shop);
    }
    if (!_placeHolders.empty() && (shop < 0 || static_cast<std::size_t>(shop) >= _placeHolders.size()))
        engine::Log::Error("FlowerDecorationPhase: no stage for shop " + std::to_string(shop));
    if (engine::GameObject* menus = disableObj.Get()) menus->SetActive(true);
    const TutorialController* tutorial = TutorialController::Instance();
    // The button shows unless a tutorial is on; a missing tutorial controller counts as off.
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->SetActiveTutorialButton(!(tutorial && tutorial->IsTutorialOn()));
    StartCoroutine(GuideAfterMenuShown());
}

engine::Routine FlowerDecorationPhase::GuideAfterMenuShown() {
    // The menu points at its first category a moment after it is built.
    co_await engine::Wait::Seconds(kFirstGuideSeconds);
    GuideHand();
}

void FlowerDecorationPhase::GuideHand() {
    if (auto* tutorial = engine::GameObject::FindObjectOfType<com::Merrowin::Tutorial::ArrangementTutorial>())
        tutorial->PointAtLastShown();
}

void FlowerDecorationPhase::EndPhase() { DecorationPhase::EndPhase(); }

// The reference is to this phase's own list, so it must not outlive the phase.
const std::vector<engine::Ref<engine::GameObject>>& FlowerDecorationPhase::ShopPots(int selectedItemId) const {
    if (selectedItemId == 0) return Shop1PlaceHolderController;
    if (selectedItemId == 1) return Shop2PlaceHolderController;
    return Shop3PlaceHolderController;
}

std::vector<FlowerPotDataController*> FlowerDecorationPhase::Pots() const {
    std::vector<FlowerPotDataController*> pots;
    // Empty entries and objects without a FlowerPotDataController are left out, so callers use the
    // pointers without a check.
    for (const auto& pot : ShopPots(SelectedShop())) {
        if (auto* data = pot ? pot->GetComponent<FlowerPotDataController>() : nullptr) pots.push_back(data);
    }
    return pots;
}

bool FlowerDecorationPhase::AnyPotBlocks() {
    const std::vector<FlowerPotDataController*> pots = Pots();
    // Every pot is read before one is tested. Returning from a single loop at the first blocker
    // would leave later pots with an old ConditionCheck, and SetBlinkTheme reads that flag on each
    // of them.
    for (FlowerPotDataController* pot : pots) pot->StartCheckingData();
    for (const FlowerPotDataController* pot : pots) {
        if (pot->ConditionCheck) return true;
    }
    return false;
}

void FlowerDecorationPhase::DoneGate() {
    LockButtonClick = false;
    if (engine::GameObject* spray = engine::GameObject::Find(kWaterSprayCanvas)) spray->SetActive(false);
    LockButtonClick = AnyPotBlocks();
    if (LockButtonClick) {
        // Remembered so that OnShopChanged knows it has a hidden Done button to bring back.
        doneRefused_ = true;
        SetBlinkTheme();
        engine::Log::Info("[flowers] Done waits: a pot is begun but not finished");
        return;
    }
    doneRefused_ = false;
    OnDoneClicked();
}

// Call this after the drop has reached its target, because the pots are read here. They are read
// only after a refusal, since the test stops at its first true side. Say Done was refused over a
// pot with a vase alone: its flower makes AnyPotBlocks false and the button returns, but another
// half-begun pot would keep it hidden.
void FlowerDecorationPhase::OnShopChanged() {
    GuideHand();
    // The overlay hid Done at the refused press, and the menu offers it again only after its last
    // category: without this a pot finished with a vase or a flower would leave the child no way out.
    if (!doneRefused_ || AnyPotBlocks()) return;
    doneRefused_ = false;
    LockButtonClick = false;
    engine::Log::Info("[flowers] every pot is ready: Done is back");
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
}

void FlowerDecorationPhase::SetBlinkTheme() {
    // The pots the gate read, so whatever blocked Done is what blinks.
    for (FlowerPotDataController* pot : Pots()) {
        if (pot->ConditionCheck) pot->SetupBlinkAnimation();
    }
}

void FlowerDecorationPhase::OnDoneClicked() {
    // One picture per Done: a second press while the capture runs must not move the game on twice.
    if (capturing_) return;
    // Nothing but the next StartPhase clears this, so one run of the phase takes one picture at
    // most.
    capturing_ = true;
    // Neither the menus nor the overlay belong in the shop's picture.
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(false);
        hud->SetActiveCanvas(false);
    }
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (disableObj) disableObj->SetActive(false);
    // The Ref is looked at again when the picture arrives; if the phase is gone by then, the
    // shared game controller moves the game on. The canvas hidden for the picture comes back here,
    // on both paths.
    auto moveOn = [self = engine::Ref<FlowerDecorationPhase>(this)](const engine::SpritePtr&) {
        FlowerDecorationPhase* phase = self.Get();
        GameController* game =
            phase && phase->gameController ? phase->gameController.Get() : GameController::Instance();
        if (game) game->ActivateNextPhase();
        if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveCanvas(true);
    };
    auto* capture = Kestrelwood::Common::ManagerFactory::Get<com::Merrowin::Utils::ScreenCaptureManager>();
    if (!capture) {
        engine::Log::Error("FlowerDecorationPhase: no screen capture in the scene; the shop goes on without a picture");
        // Called directly so that the game still moves on and the overlay returns.
        moveOn(nullptr);
        return;
    }
    capture->ReadPixels(static_cast<int>(_screenshotSize.x), static_cast<int>(_screenshotSize.y), moveOn, true);
}
