/*
 * Routes requests for named popups to the popup host of the current scene. Host finds that host,
 * OpenPopup is called with the popup's name and type, and a callback fills the popup in once it is
 * open. Without a host the request ends after one log line and its callback never runs. The
 * no-internet message is the exception: it uses the shared dialog box and needs no host.
 */
#include "ui/popups/DialogBoxController.h"

#include "activity_framework/overlay/CommonPopupController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/Log.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/reachability/BRInternet.h"
#include "ui/dialogs/EDialogBoxSizes.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/popups/BaseScene.h"
#include "ui/popups/DecoratePopup.h"
#include "ui/popups/PermissionPopup.h"
#include "ui/popups/PlayTutorialPopup.h"
#include "ui/popups/PromoAppsPopup.h"
#include "ui/popups/ResultScreenPopup.h"

using namespace Merrowin::Game::Popups;

namespace {
// Looked up on every call and not kept, so a request always goes to the host that is set at that
// moment. On null the caller only has to return, because the error naming the popup is already
// logged.
BaseScene* Host(const char* popupName) {
    auto* controller = CommonPopupController::Instance();
    BaseScene* host = controller ? controller->baseScene.Get() : nullptr;
    if (!host) engine::Log::Error(std::string(DialogBoxController::kNoHostLog) + popupName);
    return host;
}
}  // namespace

// Instance stays empty until Start has run, so users of it must check for null.
void DialogBoxController::Start() { Instance = this; }

void DialogBoxController::OpenNoInternetPopup() {
    if (auto* dialog = UIPopupBox::Instance()) {
        dialog->SetDataOk(kNoInternetText, EDialogBoxSizes::Medium_Landscape, nullptr);
    }
}

void DialogBoxController::OpenResultScreenPopup(std::function<void()> Oncomplete) {
    auto* host = Host(MerrowinGameConstants::RESULTSCREEN_POPUP);
    if (!host) return;
    // Oncomplete runs once the popup has opened, not when it closes.
    host->OpenPopup<ResultScreenPopup>(
        MerrowinGameConstants::RESULTSCREEN_POPUP,
        [Oncomplete = std::move(Oncomplete)](ResultScreenPopup*) {
            // The back button goes off first, so Oncomplete already finds it disabled.
            if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) {
                hud->DisablebackButton();
            }
            if (Oncomplete) Oncomplete();
        },
        true);
}

void DialogBoxController::OpenTutorialPopup() {
    if (auto* host = Host(MerrowinGameConstants::PLAYTUTORIAL_POPUP)) {
        host->OpenPopup<PlayTutorialPopup>(MerrowinGameConstants::PLAYTUTORIAL_POPUP, {}, true);
    }
}

void DialogBoxController::OpenDecoratePopup() {
    if (auto* host = Host(MerrowinGameConstants::DECORATE_POPUP)) {
        // The callback changes nothing, so the popup keeps the text from its template.
        host->OpenPopup<DecoratePopup>(
            MerrowinGameConstants::DECORATE_POPUP, [](DecoratePopup*) {}, true);
    }
}

void DialogBoxController::OpenPromoPopup(const std::string& ThumbnailLink, const std::string& StoreUrl) {
    auto* internet = BRInternet::Instance();
    // A missing BRInternet counts as offline.
    if (!internet || !internet->Status()) {
        OpenNoInternetPopup();
        return;
    }
    auto* host = Host(MerrowinGameConstants::PROMO_POPUP);
    if (!host) return;
    // The links are captured by value because the callback runs some frames later, when the
    // caller's strings may be gone.
    host->OpenPopup<PromoAppsPopup>(
        MerrowinGameConstants::PROMO_POPUP,
        [ThumbnailLink, StoreUrl](PromoAppsPopup* popup) {
            if (!popup) return;
            popup->ImageUrlLink = ThumbnailLink;
            popup->StoreLink = StoreUrl;
        },
        true);
}

void DialogBoxController::OpenPermissionPopup(const std::string& Message, std::function<void()> action) {
    auto* host = Host(MerrowinGameConstants::PERMISSION_POPUP);
    if (!host) return;
    host->OpenPopup<PermissionPopup>(
        MerrowinGameConstants::PERMISSION_POPUP,
        [Message, action = std::move(action)](PermissionPopup* popup) {
            if (popup) popup->SetpopupText(Message, action);
        },
        true);
}
