#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "main_menu/parent_area/RateUsStarRock.h"
#include "ui/audio/AudioSwitches.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class OtherAppUI;

// The parent area: a strip of parent options at the screen's right edge that slides in behind the parental
// gate and back by itself after 30 s, and the settings panel it opens (this panel: the switches, the
// language page, clearing the cache), the rate-us, love-us and FAQ panels and the maker's links.
// OnBoolValueChanged (the audio players' AudioSwitches::Changed) tells them that a switch changed: raised when the
// panel starts and after each switch click, once the switch is in the state record.
class SettingsUI : public UIPanel {
public:
    static inline engine::Event<>& OnBoolValueChanged = AudioSwitches::Changed;
    static inline engine::Ref<SettingsUI> instance;

    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kSlideOpenDelay = 0.1;
    static constexpr double kFirstSlideDelay = 0.5;
    static constexpr double kAutoCloseSeconds = 30.0;
    static constexpr double kLinkDelay = 0.5;
    static constexpr float kToastSeconds = 3.0f;
    static constexpr const char* kOptionSlideOutId = "OptionSlideOut";
    static constexpr const char* kAutoSlideId = "AutoSlideOutSettingsSlider";
    static constexpr const char* kIsRatedKey = "isRated";
    static constexpr const char* kCacheClearedText = "All downloaded videos and stories are erased";
    static constexpr const char* kCacheNotClearedText = "Some downloaded videos or stories could not be erased";
    static constexpr const char* kLanguagesHeader = "Languages";
    static constexpr const char* kSettingsHeader = "Settings";
    // The maker's pages; the store pages are formed from package ids.
    static constexpr const char* kStoreWebPrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/developer?id=Brelmor";
    static constexpr const char* kPrivacyPage = "https://www.example.com/merrowin/privacy";

    // Set in the scene.
    engine::Ref<engine::Button> MusicButton;
    engine::Ref<engine::Button> DownloadToggler;
    engine::SpritePtr streamingIcon;
    engine::SpritePtr downloadIcon;
    engine::Ref<engine::Button> SoundButton;
    engine::Ref<engine::Button> ClearCacheButton;
    engine::Ref<engine::Button> LangaugeButton;
    engine::Ref<engine::Button> StreamButton;
    engine::Ref<engine::Button> AutoplayButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> OptionsSliderButton;
    engine::Ref<engine::GameObject> SettingsPanelDetector;
    engine::Ref<UIPanel> SettingsContainer;
    engine::Ref<UIPanel> LanguagePanel;
    engine::Ref<OtherAppUI> OtherAppContaner;
    engine::Ref<UIPanel> RateUsContainer;
    engine::Ref<UIPanel> LoveusPanel;
    engine::Ref<UIPanel> FAQPanel;
    engine::Ref<engine::RectTransform> OptionsPanel;
    std::vector<engine::Ref<engine::Transform>> RateUsStars;
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Text> AppVersion;
    engine::Ref<engine::Text> Version;
    bool isOptionsPanelVisible = true;
    std::string FacebookLink = "https://www.example.com/merrowin/facebook";
    std::string YoutubeLink = "https://www.example.com/merrowin/youtube";
    std::string WebsiteLink = "https://www.example.com/merrowin";
    std::string FaqLink = "https://www.example.com/merrowin/faq";
    // Each edition's own looks; enabling shows the running edition's.
    engine::Ref<engine::GameObject> MossyPipPanel;
    engine::Ref<engine::GameObject> MerrowinPanel;
    engine::Ref<engine::GameObject> MerrowinBg;
    engine::Ref<engine::GameObject> MossyPipBG;
    engine::Ref<engine::GameObject> MerrowinClickableItemsPanel;
    engine::Ref<engine::GameObject> MossyPipClickableItemPanel;

    void SlideOptionsPanel(bool forceClose);
    void AutoSlideOutSettingsSlider();
    void KillAutoSlide();
    void ReflectSettings();
    void OnClickSettingsPanel();
    void OnClickClose();
    void CloseDialog();
    void OnClickLanguage();
    void OnClickClearCache();
    void OnClickRateUsDialog();
    void OnClickRateUs();
    void OnClickLoveUsPanel();
    void OnClickFAQ();
    void OnClickFAQYes();
    void OnClickFeedback();
    void MainMenuLoveUsPanel();
    void OnClickLikeUs();
    void OnClickWatchUs();
    void OnClickVisitUs();
    void OnClickMoreGames();
    void OnClickMoreApps();
    void OnPrivacyButtonClicked();

    void ToggleMusic();
    void ToggleSound();
    void ToggleStream();
    void ToggleAutoplay();

    bool AutoCloseRunning() const;

    void ActivatePanel(bool quick) override;
    void DeactivatePanel(bool quick) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void MoveStrip(float x);
    void SetStripOpen(bool open);
    void OpenSubPanel(UIPanel* panel, bool stopAutoClose);
    void CloseSubPanel(UIPanel* panel);
    void RockStars();
    void RateUsCallBack();
    void OpenLinkLater(std::string url, double delay);
    void ShowDownloadIcon();
    void ShowVersion(bool on);
    void ShowEditionLooks();

    struct OpenPanel {
        engine::Ref<UIPanel> panel;
        engine::HandlerKey back;
        engine::HandlerKey closed;
    };
    std::vector<OpenPanel> openPanels_;
    RateUsStarRock starRock_;
};
