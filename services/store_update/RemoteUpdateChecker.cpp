/*
 * Start runs the check for the kept instance alone. The check stores both versions as numbers and
 * raises a flag when they differ, which other code reads later. Opening the store dialog is a
 * separate call that does not look at that flag.
 */
#include "services/store_update/RemoteUpdateChecker.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "main_menu/MarketURLHelper.h"
#include "services/NewRemoteServices.h"
#include "ui/dialogs/UIPopupBox.h"

void RemoteUpdateChecker::Start() {
    // A later scene's copy is on its way out (the base removes it); the kept one stays the instance.
    if (RemoteUpdateChecker* kept = instance.Get(); kept && kept != this) return;
    instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    CheckVerAndShowPanel();
}

std::optional<float> RemoteUpdateChecker::ReadVersion(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Empty or blank text leaves here, before substr would be given npos as its start.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    float value = 0.0f;
    // from_chars stops at the first character it can't use, so the end is tested as well: "1.2.3"
    // reads as 1.2 with ".3" left over and counts as no number. The fixed format makes "1e3" fail
    // the same way.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> RemoteUpdateChecker::AppVersionValue() {
    const auto* application = engine::Application::Current();
    return application ? ReadVersion(application->Version()) : std::nullopt;
}

void RemoteUpdateChecker::CheckVerAndShowPanel() {
    RemoteUpdateValue = NewRemoteServices::REMOTE_VERSION;
    const auto current = AppVersionValue();
    if (!current) {
        engine::Log::Warning("Update check: the app's version is no number");
        return;
    }
    CurrentUpdateValue = *current;
    if (RemoteUpdateValue != CurrentUpdateValue) RemoteVersion = true;
}

void RemoteUpdateChecker::OpenUPdateUi() {
    UIPopupBox* dialog = UIPopupBox::Instance();
    if (!dialog) return;
    const auto* application = engine::Application::Current();
    const std::string packageId = application ? application->PackageId() : std::string();
    // The answer may come after the box is gone, so the handler holds a Ref and tests it.
    engine::Ref<UIPopupBox> box(dialog);
    dialog->SetDataYesNo(
        kUpdateText, EDialogBoxSizes::Medium_Landscape,
        [packageId] { MarketURLHelper::OpenMarketUrl(packageId, PromotionType::None); },
        [box] {
            if (box) box->DeactivatePanel(false);
        });
}
