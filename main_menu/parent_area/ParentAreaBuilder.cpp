/*
 * Builds the parent area's object tree in code and wires each click to a handler. Build makes the
 * strip first, because the SettingsUI component added next needs its rect, and then goes back to
 * fill the strip with buttons that call that component. Helpers above it make the pieces, such as
 * a switch, a list or a small panel, and either return them for Build to store in SettingsUI's
 * fields or, for the edition looks, fill the fields themselves. BuildNotices is independent of
 * Build and hangs its bell and popups straight on the canvas.
 */
#include "main_menu/parent_area/ParentAreaBuilder.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "main_menu/SettingsUI.h"
#include "main_menu/parent_area/AppIcon.h"
#include "main_menu/parent_area/ContentUpdateFunctionality.h"
#include "main_menu/parent_area/LocalizationUI.h"
#include "main_menu/parent_area/OtherAppUI.h"
#include "main_menu/parent_area/RateUsSession.h"
#include "main_menu/parent_area/ParentAreaKit.h"
#include "main_menu/parent_area/SettingsItem.h"
#include "main_menu/parent_area/UpdateNotices.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Vector2;

// Half of this width is the offset that turns a distance from the strip's left edge into the
// centre-based x used for its buttons and bands.
constexpr Vector2 kStripSize{400, 640};
constexpr Vector2 kStripButton{250, 64};  // whole on screen when the strip is out
// Shared by the settings card and the more-apps card; the edition backdrops are cut from it too,
// so they follow a change here.
constexpr Vector2 kPanelSize{680, 600};
constexpr Vector2 kSmallPanel{600, 420};
// Used for both the button and its off picture, so that the off face covers the on face exactly.
constexpr Vector2 kSwitch{150, 64};

// One button of the strip. The action is a pointer to a SettingsUI method, so the loop in Build
// can bind each row to the one settings object.
struct StripEntry {
    const char* name;
    const char* designed;
    void (SettingsUI::*action)();
};
// Row order is the order on screen, top to bottom. Build spaces the rows by a fixed step, so a
// ninth row needs the step or the strip's height changed as well.
constexpr StripEntry kStrip[] = {
    {"SettingsButton", "StripSettings:Settings", &SettingsUI::OnClickSettingsPanel},
    {"RateUsButton", "StripRateUs:Rate us", &SettingsUI::OnClickRateUsDialog},
    {"LoveUsButton", "StripLoveUs:Love us?", &SettingsUI::OnClickLoveUsPanel},
    {"FAQButton", "StripFAQ:Help (FAQ)", &SettingsUI::OnClickFAQ},
    {"MoreAppsButton", "StripMoreApps:More apps", &SettingsUI::OnClickMoreApps},
    {"WebsiteButton", "StripWebsite:Our website", &SettingsUI::OnClickVisitUs},
    {"VideosButton", "StripVideos:Our videos", &SettingsUI::OnClickWatchUs},
    {"PrivacyButton", "StripPrivacy:Privacy", &SettingsUI::OnPrivacyButtonClicked},
};

// One on/off row. The last member points to the SettingsUI field that receives the finished
// button, which lets one loop fill four different fields.
struct SwitchEntry {
    const char* name;
    const char* designed;
    engine::Ref<engine::Button> SettingsUI::*button;
};
constexpr SwitchEntry kSwitches[] = {
    {"Music", "SwitchMusic:Music", &SettingsUI::MusicButton},
    {"Sound", "SwitchSound:Sounds", &SettingsUI::SoundButton},
    {"Download", "SwitchDownload:Keep videos", &SettingsUI::StreamButton},
    {"Autoplay", "SwitchAutoplay:Autoplay", &SettingsUI::AutoplayButton},
};

// Makes the caption at the left and the two-faced button at the right, both centred on y. The on
// face is the button's own image and label; the off face is a child picture with its own label,
// laid over it. SettingsItem gets references to both faces. The caller has to store the returned
// button.
engine::Button* Switch(engine::Transform* parent, const SwitchEntry& entry, float y) {
    ParentAreaKit::Label(std::string(entry.name) + "Label", parent, entry.designed, {-120, y}, {300, 64}, 32);
    engine::Button* button = ParentAreaKit::Button(std::string(entry.name) + "Button", parent, "SwitchOn:On", {150, y},
                                                   kSwitch, {0.50f, 0.84f, 0.48f, 1});
    auto* item = button->GetGameObject()->AddComponent<SettingsItem>();
    item->OnImage = button->GetGameObject()->GetComponent<engine::Image>();
    // Looked up before the off label exists, while the button's own label is the one text beneath
    // it. After the off face is added, the same search would have two texts to choose from.
    item->OnText = button->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Image* off = SceneKit::StretchedPicture(
        "Off", button->GetTransform(),
        SceneKit::RoundedRect("ParentArea/SwitchOff", kSwitch, {0.80f, 0.80f, 0.84f, 1}, 24));
    // The off picture lies on top of the button, so it must not take the touches meant for the
    // button.
    off->SetRaycastTarget(false);
    item->OffBg = off;
    engine::Text* offText = SceneKit::StretchedLabel("OffLabel", off->GetTransform(), "SwitchOff:Off",
                                                     SceneKit::LabelStyle{30, ParentAreaKit::kInk});
    // StretchedLabel comes from SceneKit and not from ParentAreaKit, so the label has to be made
    // to follow the language by hand.
    ParentAreaKit::Localize(offText);
    item->OffText = offText;
    return button;
}

// An empty area, centred on its parent, whose layout group stacks whatever is put into it. Both
// lists here ask for the vertical form.
engine::GameObject* ListArea(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                             bool vertical) {
    engine::GameObject* area = SceneKit::Object(name, parent, {0.5f, 0.5f}, position, size);
    engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (vertical)
        layout = area->AddComponent<engine::VerticalLayoutGroup>();
    else
        layout = area->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(14);
    // With control and expansion off, rows keep the size they were made with and only their
    // positions are set. Five language rows of 76 with four gaps of 14 take 436 of the 440 units
    // available.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Rows gather at the top, so a short list leaves its free space at the bottom.
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return area;
}

// Makes the language page inside the settings panel, with an empty list and one row as the pattern
// for its entries. The page starts at alpha 0, like the cards.
LocalizationUI* LanguagePage(engine::Transform* panel) {
    engine::GameObject* page = SceneKit::Object("LanguagePanel", panel, {0.5f, 0.5f}, {0, -20}, {600, 440});
    page->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* languages = page->AddComponent<LocalizationUI>();
    languages->isActiveOnStart = false;
    languages->Container = ListArea("Languages", page->GetTransform(), {0, 0}, {600, 440}, true);
    engine::Button* row =
        ParentAreaKit::Button("LanguageRow", page->GetTransform(), "", {0, 0}, {420, 76}, engine::Color::White());
    // The pattern row is inactive and belongs to the page, not to the list, so it neither shows
    // nor takes up a place among the rows.
    row->GetGameObject()->SetActive(false);
    languages->LanguagePrefab = row->GetGameObject();
    return languages;
}

// Makes the more-apps card, its empty list and the pattern for one app's icon. The panel comes
// back without its MoreAppUi; Build sets that, since it knows the strip button that opens the
// panel.
OtherAppUI* MoreApps(engine::Transform* canvas) {
    auto* panel = ParentAreaKit::Card<OtherAppUI>("MoreAppsPanel", canvas, kPanelSize);
    panel->isActiveOnStart = false;
    panel->DisableOnBackButton = true;
    engine::Transform* at = panel->GetTransform();
    ParentAreaKit::Label("Title", at, "MoreAppsTitle:More apps", {0, 240}, {600, 70}, 44);
    panel->AppContainer = ListArea("Apps", at, {0, -20}, {620, 420}, true);
    auto& art = engine::ArtKit::Current();
    engine::Button* icon = ParentAreaKit::Button("AppIcon", at, "", {0, 0}, {520, 110}, engine::Color::White());
    SceneKit::Picture("Thumbnail", icon->GetTransform(), art.Emoji("\xF0\x9F\x93\xB1", 80), {0, 0.5f}, {60, 0})
        ->SetRaycastTarget(false);
    auto* appIcon = icon->GetGameObject()->AddComponent<AppIcon>();
    // The icon's label was created along with the button, and the thumbnail adds a picture but no
    // text, so this search finds the name label.
    appIcon->AppNameText = icon->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    appIcon->ClickButton = icon;
    // Switched off and kept outside AppContainer, for the same reason as the language row.
    icon->GetGameObject()->SetActive(false);
    panel->AppIconPrefab = icon->GetGameObject();
    ParentAreaKit::Button("CloseButton", at, "Close:Close", {0, -250}, {220, 70})
        ->OnClick()
        .Add(panel, &OtherAppUI::ClosePanel);
    return panel;
}

// The common form of the rate-us, love-us and FAQ panels: a picture above a line of text. The
// lower part stays free for the button that the caller adds at y -130.
UIPanel* SmallPanel(const std::string& name, engine::Transform* canvas, const std::string& designed,
                    const char* emoji) {
    auto* panel = ParentAreaKit::Card<UIPanel>(name, canvas, kSmallPanel);
    panel->isActiveOnStart = false;
    panel->DisableOnBackButton = true;
    auto& art = engine::ArtKit::Current();
    SceneKit::Picture("Picture", panel->GetTransform(), art.Emoji(emoji, 110), {0.5f, 0.5f}, {0, 110})
        ->SetRaycastTarget(false);
    ParentAreaKit::Label("Text", panel->GetTransform(), designed, {0, -10}, {540, 100}, 34);
    return panel;
}

// The looks that differ between the editions: the settings panel's backdrop and name badge and the
// strip's band. The Mossy Pip badge shows unless the Merrowin edition runs.
struct EditionLook {
    // Goes into object names and into the names of the backdrop and band art, so it must differ
    // between the editions.
    const char* artSuffix;
    engine::Color backdrop;
    engine::Color band;
    const char* emoji;
    const char* name;
    const char* clickableName;
};
// The order is fixed: index 0 is Merrowin and index 1 is Mossy Pip. EditionLooks assigns fields by
// these indexes, and its arrays and the band array in Build have exactly two places, so a third
// entry needs changes in all of them.
constexpr EditionLook kEditionLooks[] = {
    {"Merrowin",
     {0.86f, 0.93f, 1.0f, 1},
     {0.78f, 0.88f, 1.0f, 1},
     "\xF0\x9F\x8E\xA1",
     "Merrowin",
     "MerrowinClickableItemsPanel"},
    {"MossyPip",
     {0.88f, 0.96f, 0.86f, 1},
     {0.80f, 0.93f, 0.76f, 1},
     "\xF0\x9F\x8C\xBF",
     "Mossy Pip",
     "MossyPipClickableItemPanel"},
};

// Makes a backdrop and a badge for each edition and hands both sets, with the strip's bands, to
// the settings. The caller must have filled both bands, in the order of kEditionLooks.
void EditionLooks(SettingsUI* settings, engine::Transform* panel, engine::GameObject* const (&bands)[2]) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* backdrops[2];
    engine::GameObject* badges[2];
    for (std::size_t e = 0; e < std::size(kEditionLooks); ++e) {
        const EditionLook& look = kEditionLooks[e];
        // 24 less than the card each way, 656 by 576, which leaves a rim of 12 of the card visible
        // all round.
        engine::Image* backdrop = SceneKit::Panel(std::string(look.artSuffix) + "Backdrop", panel, {0, 0},
                                                  {kPanelSize.x - 24, kPanelSize.y - 24}, look.backdrop, 30,
                                                  std::string("ParentArea/Backdrop") + look.artSuffix);
        backdrop->SetRaycastTarget(false);
        // Needed even though the panel is still nearly empty: the second backdrop is created after
        // the first badge and would otherwise come after it among the siblings.
        backdrop->GetTransform()->SetSiblingIndex(0);  // behind the panel's own content
        backdrop->GetGameObject()->SetActive(false);
        backdrops[e] = backdrop->GetGameObject();
        // Between the version and the close button, clear of the header.
        engine::GameObject* badge =
            SceneKit::Object(std::string(look.artSuffix) + "Badge", panel, {0.5f, 0.5f}, {-40, -262}, {180, 60});
        SceneKit::Picture("Emoji", badge->GetTransform(), art.Emoji(look.emoji, 48), {0, 0.5f}, {28, 0})
            ->SetRaycastTarget(false);
        SceneKit::AddLabel(SceneKit::Object("Name", badge->GetTransform(), {0.5f, 0.5f}, {30, 0}, {130, 50}), look.name,
                           SceneKit::LabelStyle{24, ParentAreaKit::kInk});
        // Index 0 starts hidden and index 1 shown, so the Mossy Pip badge is the default until
        // something switches them.
        badge->SetActive(e != 0);
        badges[e] = badge;
    }
    settings->MerrowinBg = backdrops[0];
    settings->MossyPipBG = backdrops[1];
    settings->MerrowinPanel = badges[0];
    settings->MossyPipPanel = badges[1];
    settings->MerrowinClickableItemsPanel = bands[0];
    settings->MossyPipClickableItemPanel = bands[1];
}

}  // namespace

// Returns the settings component, which sits on the settings card and not on the root. The root,
// strip, cards and panels are all made under the given canvas.
SettingsUI* ParentAreaBuilder::Build(engine::Transform* canvas) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* area = SceneKit::Object("ParentArea", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // SceneKit::Object makes a centred object of fixed size. Anchors at opposite corners with a
    // zero size delta stretch it over the whole canvas instead, so the strip's right-edge anchor
    // is the canvas's edge.
    auto* areaRect = engine::RectTransform::Of(area);
    areaRect->SetAnchorMin({0, 0});
    areaRect->SetAnchorMax({1, 1});
    areaRect->SetSizeDelta({0, 0});
    engine::Transform* at = area->GetTransform();

    // The strip rests just past the right edge, hung from the top; only its slider button shows, in the top
    // right corner, clear of the wheels in either orientation.
    engine::Image* strip =
        SceneKit::Panel("OptionsPanel", at, {0, 0}, kStripSize, ParentAreaKit::kCard, 36, "ParentArea/Strip");
    auto* stripRect = engine::RectTransform::Of(strip->GetGameObject());
    stripRect->SetAnchorMin({1, 1});
    stripRect->SetAnchorMax({1, 1});
    // The pivot on the strip's left edge puts that edge exactly on the parent's right edge when x
    // is 0. A negative x slides the strip into view.
    stripRect->SetPivot({0, 1});
    stripRect->SetAnchoredPosition({0, -40});
    // Each edition's band behind the strip's buttons, shown by the settings for the edition that runs.
    engine::GameObject* stripBands[2];
    // The bands are made before the strip's buttons so that they come earlier among the siblings
    // and lie behind them.
    for (std::size_t e = 0; e < std::size(kEditionLooks); ++e) {
        // Around the column of buttons, 16 px clear of them.
        engine::Image* band = SceneKit::Panel(kEditionLooks[e].clickableName, strip->GetTransform(),
                                              {-(kStripSize.x / 2) + 40 + kStripButton.x / 2, 0},
                                              {kStripButton.x + 32, kStripSize.y - 40}, kEditionLooks[e].band, 28,
                                              std::string("ParentArea/StripBand") + kEditionLooks[e].artSuffix);
        // A band is decoration and must leave touches alone. Both start hidden.
        band->SetRaycastTarget(false);
        band->GetGameObject()->SetActive(false);
        stripBands[e] = band->GetGameObject();
    }
    // Anchored to the strip's top left corner and 60 to the left of it, so it stays on screen
    // while the strip rests outside, and moves along with the strip.
    engine::Button* slider = SceneKit::PictureButton("OptionsSliderButton", strip->GetTransform(),
                                                     art.Emoji("\xE2\x9A\x99\xEF\xB8\x8F", 84), {0, 1}, {-60, -42});

    // The settings panel, over the menu.
    auto* settingsObject = ParentAreaKit::CardObject("SettingsPanel", at, kPanelSize);
    // Added before the strip's buttons because their click handlers are bound to this object.
    auto* settings = settingsObject->AddComponent<SettingsUI>();
    settings->OptionsPanel = stripRect;
    settings->OptionsSliderButton = slider;
    // Remembered here because the more-apps panel that needs it is built last.
    engine::GameObject* moreAppsOpener = nullptr;
    for (std::size_t i = 0; i < std::size(kStrip); ++i) {
        // Centres run from 250 down to 250 - 71 x 7 = -247. Each button is 64 high, so 7 remain
        // between neighbours, and the column reaches from 282 to -279, inside the strip's 320
        // either way.
        const float y = 250 - 71.0f * static_cast<float>(i);
        engine::Button* button =
            ParentAreaKit::Button(kStrip[i].name, strip->GetTransform(), kStrip[i].designed,
                                  {-(kStripSize.x / 2) + 40 + kStripButton.x / 2, y}, kStripButton);
        button->OnClick().Add(settings, kStrip[i].action);
        // Recognised by its action and not by its name or index, so rows can be renamed or
        // reordered freely.
        if (kStrip[i].action == &SettingsUI::OnClickMoreApps) moreAppsOpener = button->GetGameObject();
    }
    engine::GameObject* detector = SceneKit::Object("SettingsPanelDetector", at, {0.5f, 0.5f}, {0, 0}, {1, 1});
    detector->SetActive(false);
    settings->SettingsPanelDetector = detector;

    engine::Transform* panel = settingsObject->GetTransform();
    // Runs before the header and the other content are added, and after the loop that filled
    // stripBands.
    EditionLooks(settings, panel, stripBands);
    settings->Header = ParentAreaKit::Label("Header", panel, "SettingsHeader:Settings", {0, 250}, {500, 80}, 44);
    settings->Version = ParentAreaKit::Label("Version", panel, "", {-250, -270}, {160, 40}, 24);
    // Its left edge is at x 200 - 100 = 100, while the edition badge ends at -40 + 90 = 50, so the
    // two stay apart.
    settings->CloseButton = ParentAreaKit::Button("CloseButton", panel, "Close:Close", {200, -250}, {200, 70});

    engine::GameObject* switches = SceneKit::Object("SettingsContainer", panel, {0.5f, 0.5f}, {0, -10}, {600, 440});
    // The switches have a group and a panel of their own inside the card, so they can be shown or
    // hidden apart from the header and the close button.
    switches->AddComponent<engine::CanvasGroup>();
    auto* switchesPanel = switches->AddComponent<UIPanel>();
    switchesPanel->isActiveOnStart = false;  // it opens with the settings panel
    settings->SettingsContainer = switchesPanel;
    // Rows are centred at 170, 94, 18 and -58, 76 apart and 64 high. The last ends at -90, above
    // the two buttons below it, whose tops are at -105.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        settings->*(kSwitches[i].button) =
            Switch(switches->GetTransform(), kSwitches[i], 170 - 76.0f * static_cast<float>(i));
    settings->LangaugeButton =
        ParentAreaKit::Button("LanguageButton", switches->GetTransform(), "Language:Language", {-150, -140}, {260, 70});
    settings->ClearCacheButton = ParentAreaKit::Button("ClearCacheButton", switches->GetTransform(),
                                                       "ClearCache:Clear videos", {150, -140}, {260, 70});
    // Bound here, while for the language, close, slider and switch buttons only the SettingsUI
    // field is set.
    settings->ClearCacheButton->OnClick().Add(settings, &SettingsUI::OnClickClearCache);
    settings->LanguagePanel = LanguagePage(panel);

    // The strip's own panels.
    settings->RateUsContainer =
        SmallPanel("RateUsPanel", at, "RateUsText:Would you rate us in the store?", "\xE2\xAD\x90");
    // Named apart from RateUsButton on the strip: that one opens the panel, this one accepts the
    // question.
    ParentAreaKit::Button("RateButton", settings->RateUsContainer->GetTransform(), "RateUs:Rate", {0, -130}, {240, 76},
                          ParentAreaKit::kAccent)
        ->OnClick()
        .Add(settings, &SettingsUI::OnClickRateUs);
    // Five stars at x -140, -70, 0, 70 and 140, centred under the text.
    for (int n = 0; n < 5; ++n) {
        engine::Image* star =
            SceneKit::Picture("Star" + std::to_string(n), settings->RateUsContainer->GetTransform(),
                              art.Emoji("\xE2\xAD\x90", 56), {0.5f, 0.5f}, {-140 + 70.0f * static_cast<float>(n), -70});
        star->SetRaycastTarget(false);
        // Stored as transforms, since it is the stars' movement that gets animated.
        settings->RateUsStars.push_back(star->GetTransform());
    }
    settings->LoveusPanel =
        SmallPanel("LoveUsPanel", at, "LoveUsText:Does your child enjoy the app?", "\xE2\x9D\xA4\xEF\xB8\x8F");
    ParentAreaKit::Button("TellUsButton", settings->LoveusPanel->GetTransform(), "TellUs:Tell us", {0, -130}, {240, 76},
                          ParentAreaKit::kAccent)
        ->OnClick()
        .Add(settings, &SettingsUI::OnClickFeedback);
    settings->FAQPanel = SmallPanel("FAQPanel", at, "FAQText:Read the answers to common questions?", "\xE2\x9D\x93");
    ParentAreaKit::Button("FAQYesButton", settings->FAQPanel->GetTransform(), "Open:Open", {0, -130}, {240, 76},
                          ParentAreaKit::kAccent)
        ->OnClick()
        .Add(settings, &SettingsUI::OnClickFAQYes);
    // The launch-count question asks on its own cadence and rocks the same panel's stars.
    auto* rateUs = area->AddComponent<RateUsSession>();
    // The session component sits on the root, which stays active here, and not on the panel it
    // opens. It shares that panel with the strip's rate-us button.
    rateUs->RateUsContainer = settings->RateUsContainer;
    // Taken after the loop above has added all five stars; a star pushed later to one list would
    // not appear in the other.
    rateUs->RateUsStars = settings->RateUsStars;
    // The opener found in the strip loop is handed over right after this, once the panel exists.
    settings->OtherAppContaner = MoreApps(at);
    // Its opener rests for 1.2 s after each opening.
    settings->OtherAppContaner->MoreAppUi = moreAppsOpener;
    return settings;
}

// Makes the bell with its count badge and the two popups. All of them call back into one
// UpdateNotices component, which gets its references here and is returned. The holder has no size
// and only carries that component.
UpdateNotices* ParentAreaBuilder::BuildNotices(engine::Transform* canvas) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* holder = SceneKit::Object("Notices", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* notices = holder->AddComponent<UpdateNotices>();

    // A child of the canvas and not of the holder, anchored to the top left corner.
    engine::Button* bell =
        SceneKit::PictureButton("NotificationButton", canvas, art.Emoji("\xF0\x9F\x94\x94", 72), {0, 1}, {70, -70});
    bell->OnClick().Add(notices, &UpdateNotices::OpenPanels);
    // A corner radius of 20 on a 40 by 40 square makes a round badge, offset to the bell's upper
    // right.
    engine::Image* badge = SceneKit::Panel("NotificationIcon", bell->GetTransform(), {30, 30}, {40, 40},
                                           {0.90f, 0.25f, 0.25f, 1}, 20, "ParentArea/Badge");
    badge->SetRaycastTarget(false);
    // Added through SceneKit directly, so it carries no LocalizedText that could compete with the
    // text set from code.
    notices->NotificationText = SceneKit::AddLabel(badge->GetGameObject(), "", SceneKit::LabelStyle{26});
    badge->GetGameObject()->SetActive(false);
    notices->NotificationIcon = badge->GetGameObject();

    auto* update = ParentAreaKit::Card<UIPanel>("AppUpdatePopup", canvas, kSmallPanel);
    update->isActiveOnStart = false;
    notices->UpdateContentText = ParentAreaKit::Label("Text", update->GetTransform(), "", {0, 60}, {540, 200}, 34);
    ParentAreaKit::Button("UpdateButton", update->GetTransform(), "Update:Update", {-130, -130}, {220, 76},
                          ParentAreaKit::kAccent)
        ->OnClick()
        .Add(notices, &UpdateNotices::OnAppUpdateClick);
    // Named apart from the other panels' close buttons, so a script finds the notice's own.
    ParentAreaKit::Button("LaterButton", update->GetTransform(), "Later:Later", {130, -130}, {220, 76})
        ->OnClick()
        .Add(notices, &UpdateNotices::OnAppUpdatetClose);
    // A card is only transparent at first, and still active. Both popups are also switched off,
    // once their children are in place.
    update->GetGameObject()->SetActive(false);
    notices->appUpdate = update;

    auto* content = ParentAreaKit::Card<UIPanel>("ContentUpdatePopup", canvas, kSmallPanel);
    content->isActiveOnStart = false;
    // Sits on the popup's own object, so it is switched off together with it.
    auto* advert = content->GetGameObject()->AddComponent<ContentUpdateFunctionality>();
    advert->ActivityImage = SceneKit::Picture("ActivityImage", content->GetTransform(),
                                              art.Emoji("\xF0\x9F\x8E\x88", 120), {0.5f, 0.5f}, {0, 90});
    // The first entry is the same picture that ActivityImage starts with.
    advert->spites = {art.Emoji("\xF0\x9F\x8E\x88", 120), art.Emoji("\xF0\x9F\xA7\xA9", 120)};
    advert->ActivityText =
        SceneKit::AddLabel(SceneKit::Object("ActivityText", content->GetTransform(), {0.5f, 0.5f}, {0, -30}, {500, 70}),
                           "", SceneKit::LabelStyle{40, ParentAreaKit::kInk});
    ParentAreaKit::Button("PlayButton", content->GetTransform(), "Play:Play", {-130, -140}, {220, 76},
                          ParentAreaKit::kAccent)
        ->OnClick()
        .Add(advert, &ContentUpdateFunctionality::JumpScene);
    // Closing goes to the notices, while Play goes to the component on the popup itself.
    ParentAreaKit::Button("ContentCloseButton", content->GetTransform(), "Close:Close", {130, -140}, {220, 76})
        ->OnClick()
        .Add(notices, &UpdateNotices::OnContentClick);
    content->GetGameObject()->SetActive(false);
    notices->contentUpdate = content;
    return notices;
}
