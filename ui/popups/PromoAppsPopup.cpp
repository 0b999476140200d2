/*
 * Shows a promotion picture from local storage and sends a Yes to the store link. Start either
 * loads the picture or closes the popup, and the container's alpha is raised only after a
 * successful decode, so a failed load never reveals an empty panel. Both answers restart the promo
 * timer held by PopupManager.
 */
#include "ui/popups/PromoAppsPopup.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/reachability/BRInternet.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/popups/ExternalLink.h"
#include "ui/popups/PromoImageFile.h"

namespace Merrowin::Game::Popups {

namespace {
bool Connected() {
    auto* internet = BRInternet::Instance();
    return internet && internet->Status();
}
void ShowNoInternet() {
    if (auto* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenNoInternetPopup();
}
}  // namespace

void PromoAppsPopup::Start() {
    if (Connected()) {
        FetchImageFromLocal(ImageUrlLink);
        return;
    }
    ShowNoInternet();
    Close();
}

void PromoAppsPopup::FetchImageFromLocal(const std::string& url) {
    const auto path = PromoImageFile::PathFor(url);
    std::error_code error;
    // The error_code overload returns false instead of throwing when the path cannot be examined,
    // so a rejected URL, a missing file and a folder of that name all end in the same log and
    // close.
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        engine::Log::Warning(kNotFoundLog + (path ? path->string() : url));
        Close();
        return;
    }
    std::ifstream in(*path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = engine::ImageCodec::Decode(bytes, path->filename().string());
    if (!texture) {
        engine::Log::Warning("Promotion thumbnail could not be decoded: " + path->string());
        Close();
        return;
    }
    if (Thumbnail) Thumbnail->SetSprite(engine::Sprite::Create(texture, engine::Vector2{0, 0}));
    if (Container) {
        if (auto* group = Container->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
}

void PromoAppsPopup::RestartPromoTimer() {
    auto* manager = PopupManager::instance.Get();
    if (!manager) return;
    manager->PromoTimer.StartTimer();
    // When this flag is set, the rate-us timer restarts too. Clearing it means the next answer
    // restarts only the promo timer, unless the flag is raised again.
    if (manager->BothPopupsTimerIsDone) {
        manager->RateusTimer.StartTimer();
        manager->BothPopupsTimerIsDone = false;
    }
}

void PromoAppsPopup::OnClick_Yes() {
    RestartPromoTimer();
    // Checked again because the connection may have dropped since Start.
    if (Connected()) {
        ExternalLink::Open(StoreLink);
    } else {
        ShowNoInternet();
    }
    Close();
}

void PromoAppsPopup::OnClick_No() {
    Close();
    RestartPromoTimer();
}

}  // namespace Merrowin::Game::Popups
