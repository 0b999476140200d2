/*
 * Runs the settings side of the main menu: a sliding strip of options, the settings and language
 * pages, the strip's own sub-panels and the outgoing links. Opening the strip goes through the
 * parental gate, and a timer then shuts it again; handlers that open something stop that timer,
 * and those that close something start it afresh. Switches change the save data, after which
 * ReflectSettings repaints the buttons and saves. Panels that react to the back key register with
 * HardwareInputManager when opened and must be taken off again when closed, since that event is
 * shared with other screens.
 */
#include "main_menu/SettingsUI.h"

#include <filesystem>
#include <span>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/cache/FileManager.h"
#include "foundation/catalogues/StoryCollection.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/state/LocalDataManager.h"
#include "foundation/utilities/Utilities.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/FeedbackSystem.h"
#include "main_menu/parent_area/OtherAppUI.h"
#include "main_menu/parent_area/SettingsItem.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/popups/ExternalLink.h"
#include "ui/popups/PopupManager.h"

namespace {

using Brelmor::Analytics::AnalyticsManager;

// Events logged through here share the name and the "selected" key, so the value alone tells them
// apart.
void LogExternal(const char* value) { AnalyticsManager::LogEvent("external_events", "selected", value); }

// Points into the manager's own data, so writing through it changes the live settings. Null means
// there is no manager, and readers below then fall back to "on".
LocalSaveData* Save() {
    auto* data = LocalDataManager::Instance();
    return data ? &data->SaveData() : nullptr;
}

// No save data or no entry for the layer counts as on. A first toggle of a layer without an entry
// therefore stores off, not on.
bool Layer(AudioController::EAudioLayer layer) {
    const LocalSaveData* save = Save();
    const bool* on = save ? save->AudioLayerToggle.Find(layer) : nullptr;
    return !on || *on;
}

// Setting isOn alone would not repaint the item; OnValueChange has to follow it.
void SetItem(const engine::Ref<engine::Button>& button, bool on) {
    if (!button) return;
    if (auto* item = button->GetGameObject()->GetComponent<SettingsItem>()) {
        item->isOn = on;
        item->OnValueChange();
    }
}

// The header follows later language changes too: its localised text takes the new tag and default.
void ShowHeader(engine::Text* header, const char* tag, const char* fallback) {
    if (!header) return;
    // The designed text has the form tag, colon, default, for example "SettingsHeader:" followed
    // by kSettingsHeader. The localised text on the same object reads both parts from it.
    header->SetText(std::string(tag) + ":" + fallback);
    auto* localized = header->GetGameObject()->GetComponent<LocalizedText>();
    if (localized) {
        // Hidden, it reads the new designed text when it is next enabled.
        if (!localized->IsActiveAndEnabled()) return;
        // Switching the component off and on makes it read the new designed text at once.
        localized->SetEnabled(false);
        localized->SetEnabled(true);
    } else {
        // With no localised text to resolve the tag, the raw "tag:default" must be replaced here,
        // or the player would see it.
        header->SetText(LocalizedText::GetLocalizedText(tag).value_or(fallback));
    }
}

std::string TextOr(const char* tag, const char* fallback) {
    return LocalizedText::GetLocalizedText(tag).value_or(fallback);
}

// Empty when no application is running, which leaves the label in OnEnable as a bare "V:".
std::string AppVersionText() {
    const auto* application = engine::Application::Current();
    return application ? application->Version() : std::string();
}

// Also false when there is no data manager, so the other edition's looks and wording are the
// default.
bool IsMerrowin() {
    const auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape;
}

// The story files the cache may hold, in the order they are erased.
std::vector<std::string> StoryUrls(const GameData::StoryCollection& stories) {
    // Collected kind by kind, not story by story: with two stories, both page backgrounds come
    // first, then both covers. Missing and empty addresses are left out, but one used twice stays
    // in twice.
    std::vector<std::string> urls;
    const auto add = [&](const std::optional<std::string>& url) {
        if (url && !url->empty()) urls.push_back(*url);
    };
    for (const auto& story : stories.Stories) add(story.PageBackgroundUrl);
    for (const auto& story : stories.Stories) add(story.BookCoverUrl);
    for (const auto& story : stories.Stories) add(story.BookCoverLeftPageUrl);
    for (const auto& story : stories.Stories) add(story.VoiceOverUrl);
    for (const auto& story : stories.Stories)
        for (const auto& page : story.PageList) add(page.ImageUrl);
    return urls;
}

}  // namespace

// The flag is set before the base Awake, so that call already finds it false.
void SettingsUI::Awake() {
    isActiveOnStart = false;
    UIPanel::Awake();
}

void SettingsUI::OnEnable() {
    instance = this;
    ShowEditionLooks();
    ShowVersion(true);
    if (Version) Version->SetText("V:" + AppVersionText());
    if (auto* scenes = engine::SceneManager::Current()) {
        // The key is just an identity that lets OnDisable remove this lambda; OnEnable itself is
        // not run again on a scene load. The version text is refreshed after any scene, the
        // download icon only after the main menu.
        scenes->SceneLoaded().Add(engine::HandlerKey::ForMethod(this, &SettingsUI::OnEnable),
                                  [this](engine::Scene scene, engine::LoadSceneMode) {
                                      if (scene.Name() == "MainMenu") ShowDownloadIcon();
                                      if (AppVersion) AppVersion->SetText(AppVersionText());
                                  });
    }
}

// Undoes what outlives this object's time on screen: the scene handler, the back-key handlers of
// the page and of each open sub-panel, and the timer that shuts the strip.
void SettingsUI::OnDisable() {
    if (auto* scenes = engine::SceneManager::Current())
        scenes->SceneLoaded().Remove(engine::HandlerKey::ForMethod(this, &SettingsUI::OnEnable));
    HardwareInputManager::OnBack.Remove(this, &SettingsUI::CloseDialog);
    for (const auto& open : openPanels_) HardwareInputManager::OnBack.Remove(open.back);
    openPanels_.clear();
    KillAutoSlide();
}

void SettingsUI::Start() {
    ReflectSettings();
    ShowDownloadIcon();
    if (AppVersion) AppVersion->SetText(AppVersionText());
    // Clears the button first, so a press runs one toggle and not an older listener as well.
    // ReflectSettings comes after the toggle because it paints and saves the new state.
    const auto wire = [this](const engine::Ref<engine::Button>& button, void (SettingsUI::*toggle)()) {
        if (!button) return;
        button->OnClick().Clear();
        button->OnClick().Add([this, toggle] {
            (this->*toggle)();
            ReflectSettings();
        });
    };
    wire(MusicButton, &SettingsUI::ToggleMusic);
    wire(SoundButton, &SettingsUI::ToggleSound);
    wire(StreamButton, &SettingsUI::ToggleStream);
    // A second button for the same setting as StreamButton.
    wire(DownloadToggler, &SettingsUI::ToggleStream);
    wire(AutoplayButton, &SettingsUI::ToggleAutoplay);
    if (LangaugeButton) {
        LangaugeButton->OnClick().Clear();
        LangaugeButton->OnClick().Add(this, &SettingsUI::OnClickLanguage);
    }
    if (CloseButton) CloseButton->OnClick().Add(this, &SettingsUI::OnClickClose);
    if (OptionsSliderButton) {
        OptionsSliderButton->OnClick().Clear();
        OptionsSliderButton->OnClick().Add([this] { SlideOptionsPanel(false); });
    }
    // The strip starts marked open, so this first slide shuts it.
    engine::Ref<SettingsUI> self(this);
    // The call carries an id so that opening the settings page or following certain links before
    // it fires can cancel it. The Ref covers the case where this object goes away during the wait.
    engine::TweenManager::Current()
        .DelayedCall(kFirstSlideDelay,
                     [self] {
                         if (self) self->SlideOptionsPanel(false);
                     })
        .SetId(kOptionSlideOutId);
}

// The save data is the source and the buttons follow it; with no save data all four show on.
// Listeners of OnBoolValueChanged run before the data is saved, so a change they make to it is
// saved too.
void SettingsUI::ReflectSettings() {
    const LocalSaveData* save = Save();
    SetItem(MusicButton, Layer(AudioController::EAudioLayer::Music));
    SetItem(SoundButton, Layer(AudioController::EAudioLayer::Sound));
    SetItem(StreamButton, !save || save->AllowDownload);
    SetItem(AutoplayButton, !save || save->Autoplay);
    OnBoolValueChanged.Invoke();
    if (auto* data = LocalDataManager::Instance()) data->Save();
}

// Stores the opposite of what Layer reports, so a missing entry, read as on, becomes off.
void SettingsUI::ToggleMusic() {
    if (auto* save = Save())
        save->ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Music,
                                        !Layer(AudioController::EAudioLayer::Music));
}

void SettingsUI::ToggleSound() {
    if (auto* save = Save())
        save->ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound,
                                        !Layer(AudioController::EAudioLayer::Sound));
}

// On means stories are downloaded, off means they are streamed. The icon is updated here because
// ReflectSettings does not touch it, and the log and the toast both describe the state after the
// change.
void SettingsUI::ToggleStream() {
    LocalSaveData* save = Save();
    if (!save) return;
    save->AllowDownload = !save->AllowDownload;
    ShowDownloadIcon();
    LogExternal(save->AllowDownload ? "download_enabled" : "streaming_enabled");
    UIToastNotification::TriggerToast(save->AllowDownload ? TextOr("DownloadEnabled", "Download Enabled")
                                                          : TextOr("DownloadDisabled", "Streaming Enabled"),
                                      kToastSeconds);
}

void SettingsUI::ToggleAutoplay() {
    if (auto* save = Save()) save->Autoplay = !save->Autoplay;
}

void SettingsUI::ShowDownloadIcon() {
    const LocalSaveData* save = Save();
    if (!DownloadToggler) return;
    if (auto* image = DownloadToggler->GetGameObject()->GetComponent<engine::Image>()) {
        // Follows the same rule as the switches: no save data shows the download icon. A sprite
        // that was never assigned leaves the button's picture as it is.
        const engine::SpritePtr& icon = !save || save->AllowDownload ? downloadIcon : streamingIcon;
        if (icon) image->SetSprite(icon);
    }
}

void SettingsUI::ShowEditionLooks() {
    // Only the looks each edition names change; the others keep what the scene gave them.
    struct Look {
        // A pointer to member names the field, so the tables can list objects without reading them
        // until the loop applies them to this instance.
        engine::Ref<engine::GameObject> SettingsUI::*object;
        bool shown;
    };
    const bool merrowin = IsMerrowin();
    const Look merrowinLooks[] = {{&SettingsUI::MerrowinBg, true},
                                  {&SettingsUI::MerrowinClickableItemsPanel, true},
                                  {&SettingsUI::MerrowinPanel, true},
                                  {&SettingsUI::MossyPipPanel, false}};
    const Look mossyPipLooks[] = {{&SettingsUI::MossyPipBG, true}, {&SettingsUI::MossyPipClickableItemPanel, true}};
    // The tables have four and two rows; the spans let one loop serve both lengths. Both must be
    // cast, since the two arrays have different types.
    for (const Look& look : merrowin ? std::span<const Look>(merrowinLooks) : std::span<const Look>(mossyPipLooks)) {
        if (engine::GameObject* object = (this->*look.object).Get()) object->SetActive(look.shown);
    }
}

void SettingsUI::ShowVersion(bool on) {
    if (Version) Version->GetGameObject()->SetActive(on);
}

// The strip.

void SettingsUI::MoveStrip(float x) {
    // Moves the strip by its anchored x, where 0 is the shut position.
    if (OptionsPanel) engine::UiTweens::AnchorPosX(OptionsPanel.Get(), x, kSlideSeconds);
}

// The flag changes at once while the strip is still moving, so a tap during the slide already acts
// on the new state.
void SettingsUI::SetStripOpen(bool open) {
    if (SettingsPanelDetector) SettingsPanelDetector->SetActive(open);
    isOptionsPanelVisible = open;
}

// With forceClose the strip shuts whatever its state; without it the call works as a switch.
// Shutting is immediate, while opening has to pass the gate first and happens in its success
// action.
void SettingsUI::SlideOptionsPanel(bool forceClose) {
    if (forceClose || isOptionsPanelVisible) {
        MoveStrip(0);
        SetStripOpen(false);
        return;
    }
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    // Asked only while no gate is up; a gate closed by the back key runs neither action, so no flag of
    // ours would be cleared then.
    if (!gate || gate->ParentalEnabled) return;
    engine::Ref<SettingsUI> self(this);
    gate->InitializeLock(
        [self] {
            if (!self) return;
            if (self->OptionsPanel) {
                const float width = self->OptionsPanel->Size().x;
                // The open position follows from the strip's width: a strip 500 wide goes to 100 -
                // (500 + 1) = -401. The small width / 500 part grows with the strip.
                engine::UiTweens::AnchorPosX(self->OptionsPanel.Get(), 100 - (width + width / 500), kSlideSeconds)
                    .SetDelay(kSlideOpenDelay);
            }
            // The countdown begins with the opening, so a strip nobody uses shuts by itself.
            self->AutoSlideOutSettingsSlider();
            self->SetStripOpen(true);
        },
        [self] {
            if (!self) return;
            self->MoveStrip(0);
            self->SetStripOpen(false);
        });
}

void SettingsUI::AutoSlideOutSettingsSlider() {
    auto& tweens = engine::TweenManager::Current();
    // Dropping the earlier call first keeps one countdown at a time, and calling this again starts
    // the wait from zero.
    tweens.Kill(kAutoSlideId);
    engine::Ref<SettingsUI> self(this);
    tweens
        .DelayedCall(kAutoCloseSeconds,
                     [self] {
                         // Must force the close. With false, a strip that had been shut in the
                         // meantime would be taken as a request to open, and the gate would appear
                         // unasked.
                         if (self) self->SlideOptionsPanel(true);
                     })
        .SetId(kAutoSlideId);
}

// After this the strip stays open until it is shut by hand or a new countdown is started.
void SettingsUI::KillAutoSlide() { engine::TweenManager::Current().Kill(kAutoSlideId); }

// Asks by id, so no separate flag has to be kept in step with the timer.
bool SettingsUI::AutoCloseRunning() const { return engine::TweenManager::Current().IsTweening(kAutoSlideId); }

// The settings panel.

void SettingsUI::ActivatePanel(bool quick) {
    UIPanel::ActivatePanel(quick);
    // Removing before adding leaves one handler however often the panel is activated, so one press
    // of the back key runs CloseDialog once.
    HardwareInputManager::OnBack.Remove(this, &SettingsUI::CloseDialog);
    HardwareInputManager::OnBack.Add(this, &SettingsUI::CloseDialog);
    ShowVersion(true);
}

void SettingsUI::DeactivatePanel(bool quick) {
    UIPanel::DeactivatePanel(quick);
    // The switches close with their panel, so no hidden page holds the menu's back key.
    if (SettingsContainer) SettingsContainer->DeactivatePanel(quick);
    HardwareInputManager::OnBack.Remove(this, &SettingsUI::CloseDialog);
}

// Both timers are stopped so the strip does not move while the page is up; closing the page starts
// the countdown again. The language page is hidden and the header set anew because an earlier
// visit may have left them on languages.
void SettingsUI::OnClickSettingsPanel() {
    LogExternal("settings");
    KillAutoSlide();
    engine::TweenManager::Current().Kill(kOptionSlideOutId);
    if (SettingsContainer) SettingsContainer->ActivatePanel(true);
    if (LanguagePanel) LanguagePanel->DeactivatePanel(true);
    ShowHeader(Header.Get(), "SettingsHeader", kSettingsHeader);
    ActivatePanel(false);
}

// Ignored unless the page with the switches is active. The test has to come before
// DeactivatePanel, which closes that page too.
void SettingsUI::OnClickClose() {
    if (!SettingsContainer || !SettingsContainer->IsPanelActive) return;
    ShowVersion(false);
    DeactivatePanel(false);
    AutoSlideOutSettingsSlider();
}

// The back key's way out. It closes the panel from the language page as well, but the version text
// and the countdown are handled only when the switches were showing, which must be read before
// DeactivatePanel changes it.
void SettingsUI::CloseDialog() {
    if (SettingsContainer && SettingsContainer->IsPanelActive) {
        ShowVersion(false);
        AutoSlideOutSettingsSlider();
    }
    DeactivatePanel(false);
}

// Swaps the pages inside the panel, which itself stays active, so its back-key handler remains in
// place.
void SettingsUI::OnClickLanguage() {
    LogExternal("language_selection");
    if (SettingsContainer) SettingsContainer->DeactivatePanel(false);
    ShowHeader(Header.Get(), "LanguagesHeader", kLanguagesHeader);
    ShowVersion(false);
    if (LanguagePanel) LanguagePanel->ActivatePanel(false);
}

void SettingsUI::OnClickClearCache() {
    LogExternal("cache_cleared");
    // Videos go as a whole folder and need no list; the story files are erased one by one by
    // address.
    FileManager::RemoveFolder(EFileType::Video);
    const auto* data = LocalDataManager::Instance();
    const auto stories = data ? data->GetConfig<GameData::StoryCollection>(EConfigFileName::Stories) : std::nullopt;
    // Without a story catalogue the list is empty, and only the videos are erased.
    const std::vector<std::string> urls = stories ? StoryUrls(*stories) : std::vector<std::string>();
    for (const auto& url : urls) {
        // The check also covers an address listed twice: once the first pass has erased the file,
        // the second skips it.
        if (FileManager::IsFileDownloaded(url)) FileManager::RemoveFile(url);
    }
    // Files that stay (a locked or read-only folder) are reported, not called erased.
    std::error_code error;
    const auto videoFolder =
        Utilities::SavePath() / std::string(EnumEntries<EFileType>::ByValue(EFileType::Video)->name);
    // The error_code form does not throw; if the check itself fails it returns false, and the
    // folder counts as gone.
    bool left = std::filesystem::exists(videoFolder, error);
    // Looks again after erasing instead of relying on the calls above. One file still present is
    // enough to change the message.
    for (const auto& url : urls) left = left || FileManager::IsFileDownloaded(url);
    if (left) engine::Log::Warning("Clear cache: some downloaded files could not be erased");
    if (auto* dialog = UIPopupBox::Instance())
        dialog->SetDataOk(left ? kCacheNotClearedText : kCacheClearedText, EDialogBoxSizes::Medium_Landscape, nullptr);
}

// The strip's own panels.

void SettingsUI::OpenSubPanel(UIPanel* panel, bool stopAutoClose) {
    // Opens one of the strip's panels with its own back-key handler. The entry in openPanels_
    // keeps both handler keys, so CloseSubPanel can remove exactly what was added here.
    if (!panel) return;
    if (stopAutoClose) KillAutoSlide();
    // Drops an earlier registration of the same panel, so reopening it does not double its
    // handlers. It also clears CheckForVisiblity, which is why the flag is set after it.
    CloseSubPanel(panel);
    panel->CheckForVisiblity = true;
    engine::Ref<UIPanel> ref(panel);
    OpenPanel open{ref, {}, {}};
    // The back key starts the countdown and hides the panel, but leaves the registration alone;
    // that goes when the panel reports itself invisible.
    open.back = HardwareInputManager::OnBack.Add([this, ref] {
        AutoSlideOutSettingsSlider();
        if (ref) ref->DeactivatePanel(false);
    });
    open.closed = panel->OnBecomeInvisible.Add([this, ref] { CloseSubPanel(ref.Get()); });
    // Stored before the panel is activated, so a report of invisibility finds its entry.
    openPanels_.push_back(open);
    panel->ActivatePanel(false);
}

// Finds the entry by panel and undoes the registration without hiding the panel. A panel with no
// entry is left untouched, so a repeated call does no harm.
void SettingsUI::CloseSubPanel(UIPanel* panel) {
    for (auto it = openPanels_.begin(); it != openPanels_.end(); ++it) {
        if (it->panel.Get() != panel) continue;
        panel->CheckForVisiblity = false;
        HardwareInputManager::OnBack.Remove(it->back);
        panel->OnBecomeInvisible.Remove(it->closed);
        openPanels_.erase(it);
        // Leaves at once, because erasing has made the iterator unusable.
        return;
    }
}

// Puts off the next rating request by restarting its timer. The promotion timer restarts too if
// both had run out, and clearing the flag makes that happen once.
void SettingsUI::RateUsCallBack() {
    PopupManager* popups = PopupManager::instance.Get();
    if (!popups) return;
    popups->RateusTimer.StartTimer();
    if (popups->BothPopupsTimerIsDone) {
        popups->PromoTimer.StartTimer();
        popups->BothPopupsTimerIsDone = false;
    }
}

void SettingsUI::OnClickRateUsDialog() {
    // Runs before the checks, so the timers restart even when the panel is missing or already
    // open.
    RateUsCallBack();
    LogExternal("rate_us");
    if (!RateUsContainer || RateUsContainer->IsPanelActive) return;
    // Passes false, so a countdown that is already running goes on while the panel is up.
    OpenSubPanel(RateUsContainer.Get(), false);
    RockStars();
}

void SettingsUI::RockStars() { starRock_.Play(RateUsStars, this); }

void SettingsUI::OnClickRateUs() {
    AnalyticsManager::LogEvent("external_events", "opened", "rate_us");
    // Records that the player chose to rate, before the store opens; whether a rating was given is
    // not known here.
    engine::PlayerPrefs::SetInt(kIsRatedKey, 1);
    engine::TweenManager::Current().Kill(kOptionSlideOutId);
    const auto* application = engine::Application::Current();
    ExternalLink::Open(kStoreWebPrefix + (application ? application->PackageId() : std::string()));
    if (RateUsContainer) RateUsContainer->DeactivatePanel(false);
}

// The same button opens and closes the panel. Opening stops the countdown and logs the event;
// closing starts the countdown and logs nothing.
void SettingsUI::OnClickLoveUsPanel() {
    if (LoveusPanel && LoveusPanel->IsPanelActive) {
        AutoSlideOutSettingsSlider();
        LoveusPanel->DeactivatePanel(false);
        return;
    }
    LogExternal("love_us");
    OpenSubPanel(LoveusPanel.Get(), true);
}

// Works as a switch like the love-us button, but logs on each tap, closing included.
void SettingsUI::OnClickFAQ() {
    LogExternal("faq_page");
    if (FAQPanel && FAQPanel->IsPanelActive) {
        AutoSlideOutSettingsSlider();
        FAQPanel->DeactivatePanel(false);
        return;
    }
    OpenSubPanel(FAQPanel.Get(), true);
}

void SettingsUI::OnClickFAQYes() {
    LogExternal("faq_page");
    engine::Ref<SettingsUI> self(this);
    // FaqLink is read when the delay ends, not when the button is pressed.
    Invoke("FaqLink", kLinkDelay, [self] {
        if (!self) return;
        self->AutoSlideOutSettingsSlider();
        ExternalLink::Open(self->FaqLink);
    });
}

// Asks first whether the player enjoys the app: yes leads to the rating panel, no to the feedback
// form. Both answers restart the rating timer, the first by way of OnClickRateUsDialog.
void SettingsUI::OnClickFeedback() {
    if (LoveusPanel) LoveusPanel->DeactivatePanel(false);
    UIPopupBox* dialog = UIPopupBox::Instance();
    if (!dialog) return;
    engine::Ref<SettingsUI> self(this);
    dialog->SetDataYesNo(
        IsMerrowin() ? "Enjoying Merrowin app ?" : "Enjoying Mossy Pip app ?", EDialogBoxSizes::Small_Landscape,
        [self] {
            if (self) self->OnClickRateUsDialog();
        },
        [self] {
            if (self) self->RateUsCallBack();
            // Does not depend on this object, so the form opens even if the settings have gone by
            // the time of the answer.
            if (auto* form = FeedbackSystem::Instance()) form->Initialize();
        });
}

// Reaches the same question from the main menu, where the gate has to be passed first. Cancelling
// has nothing to undo, so it gets no action.
void SettingsUI::MainMenuLoveUsPanel() {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (!gate) return;
    engine::Ref<SettingsUI> self(this);
    gate->InitializeLock(
        [self] {
            if (self) self->OnClickFeedback();
        },
        nullptr);
}

// Links.

void SettingsUI::OpenLinkLater(std::string url, double delay) {
    // With no delay the link opens within this call. Otherwise the lambda takes its own copy of
    // the address, as the parameter is gone when it runs.
    if (delay <= 0) {
        ExternalLink::Open(url);
        return;
    }
    Invoke("OpenLink", delay, [url] { ExternalLink::Open(url); });
}

void SettingsUI::OnClickLikeUs() {
    LogExternal("like_us_at_facebook");
    // Cancels the strip's first slide if it is still waiting, as the other two links to the
    // makers' pages do.
    engine::TweenManager::Current().Kill(kOptionSlideOutId);
    OpenLinkLater(FacebookLink, kLinkDelay);
}

void SettingsUI::OnClickWatchUs() {
    LogExternal("watch_us_at_youtube");
    engine::TweenManager::Current().Kill(kOptionSlideOutId);
    OpenLinkLater(YoutubeLink, 0);
}

void SettingsUI::OnClickVisitUs() {
    LogExternal("visit_us_at_website");
    engine::TweenManager::Current().Kill(kOptionSlideOutId);
    OpenLinkLater(WebsiteLink, kLinkDelay);
}

void SettingsUI::OnClickMoreGames() {
    LogExternal("more_games");
    OpenLinkLater(kDeveloperPage, kLinkDelay);
}

void SettingsUI::OnClickMoreApps() {
    // Stops the countdown, so the strip stays open behind the panel of other apps.
    KillAutoSlide();
    if (OtherAppContaner) OtherAppContaner->OpenPanel(false);
}

void SettingsUI::OnPrivacyButtonClicked() {
    LogExternal("privacy");
    OpenLinkLater(kPrivacyPage, 0);
}
