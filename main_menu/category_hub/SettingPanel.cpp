#include "main_menu/category_hub/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/pages/PageStacker.h"

namespace {

void PlayClick() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
}

}  // namespace

void SettingPanel::OnEnable() { languages.clear(); }

void SettingPanel::Start() { ShowRedLines(); }

void SettingPanel::OnPageOpened() {
    Page::OnPageOpened();
    HardwareInputManager::OnBack.Add(this, &SettingPanel::OnBackKeyPressed);
}

void SettingPanel::OnPageClosed() {
    Page::OnPageClosed();
    HardwareInputManager::OnBack.Remove(this, &SettingPanel::OnBackKeyPressed);
}

void SettingPanel::OnBackKeyPressed() {
    PlayClick();
    Kestrelwood::Common::PageStacker::RemovePage(this);
}

void SettingPanel::ShowRedLines() {
    // One rule at the start and after a tap, so a tap never shows a switch the other way round.
    if (sfxRedLine) sfxRedLine->SetActive(engine::PlayerPrefs::GetEncryptedInt(kSoundKey, 0) != 1);
    if (musicRedLine) musicRedLine->SetActive(engine::PlayerPrefs::GetEncryptedInt(kMusicKey, 0) != 1);
}

void SettingPanel::OnClick_SFX() {
    PlayClick();
    ShowRedLines();
}

void SettingPanel::OnClick_Music() {
    PlayClick();
    ShowRedLines();
}

void SettingPanel::OnClick_LeftArrow() {
    PlayClick();
    --currentLangIndex;
    if (currentLangIndex < 0) currentLangIndex = static_cast<int>(languages.size()) - 1;
    SetLanguage();
}

void SettingPanel::OnClick_RightArrow() {
    PlayClick();
    ++currentLangIndex;
    SetLanguage();
}

void SettingPanel::SetLanguage() {
    if (languages.empty()) {
        currentLangIndex = 0;
        if (languageText) languageText->SetText("");
        if (!reportedNoLanguages_) engine::Log::Warning("SettingPanel: no languages to show");
        reportedNoLanguages_ = true;
        return;
    }
    const int count = static_cast<int>(languages.size());
    currentLangIndex = ((currentLangIndex % count) + count) % count;
    if (languageText) languageText->SetText(languages[static_cast<std::size_t>(currentLangIndex)]);
}
