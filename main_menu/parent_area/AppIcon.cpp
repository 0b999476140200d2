/*
 * Fills one icon from a catalogue entry and turns a tap into an analytics event followed by the
 * store link.
 */
#include "main_menu/parent_area/AppIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/images/UIRemoteImage.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/ExternalLink.h"

void AppIcon::SetData(const std::string& name, const std::string& thumbnailUrl, const std::string& storeLink,
                      const std::string& otherStoreLink, const std::string& thirdStoreLink, bool askParental) {
    Data = GameData::OtherAppData(name, thumbnailUrl, storeLink, otherStoreLink, thirdStoreLink);
    if (AppNameText) AppNameText->SetText(name);
    if (ThumbnailImage && !thumbnailUrl.empty()) ThumbnailImage->SetUrl(thumbnailUrl);
    if (ClickButton) {
        // Cleared first, so filling the same icon again leaves one handler and a tap opens the
        // link once.
        ClickButton->OnClick().Clear();
        ClickButton->OnClick().Add(this, &AppIcon::OnClick);
    }
    askParentalControls = askParental;
}

void AppIcon::OnClick() {
    // An entry without this link still shows its name, but a tap neither logs nor opens.
    if (Data.GooglePlayLink.empty()) return;
    Brelmor::Analytics::AnalyticsManager::LogEvent("external_events", "selected", "more_apps_" + Data.GooglePlayLink);
    ExternalLink::Open(Data.GooglePlayLink);
}
