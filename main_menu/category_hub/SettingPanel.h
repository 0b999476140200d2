#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/audio/AudioController.h"
#include "ui/pages/Page.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The hub's small settings page: the sound and music icons, crossed out while their saved switch is off
// and switching it at a tap (the same switches as the settings strip's), and a language name with arrows. The language
// list starts empty each time the page is enabled; with no languages the arrows show none and say so once, rather than
// pick from an empty list.
class SettingPanel : public Kestrelwood::Common::Page {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> sfxRedLine;
    engine::Ref<engine::GameObject> musicRedLine;
    engine::Ref<engine::Text> languageText;
    std::vector<std::string> languages;
    int currentLangIndex = 0;

    void OnPageClosed() override;
    void OnPageOpened() override;

    void OnClick_SFX();
    void OnClick_Music();
    void OnClick_LeftArrow();
    void OnClick_RightArrow();
    void OnBackKeyPressed();
    void SetLanguage();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowRedLines();
    void Toggle(AudioController::EAudioLayer layer);
    static bool LayerOn(AudioController::EAudioLayer layer);
    bool reportedNoLanguages_ = false;
};
