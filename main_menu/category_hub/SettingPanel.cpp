/*
 * Keeps two views of the page in step with the record: the red lines over the sound and music
 * icons, and the language label. The saved switches are the one source of truth, so the page holds
 * no copy of them and reads them again whenever it draws the lines. A tap plays the click, flips
 * the switch, passes the change on and redraws. The back key is heard only between opening and
 * closing.
 */
#include "main_menu/category_hub/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/SettingsUI.h"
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
    // The strip may have changed a switch since.
    ShowRedLines();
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
    if (sfxRedLine) sfxRedLine->SetActive(!LayerOn(AudioController::EAudioLayer::Sound));
    if (musicRedLine) musicRedLine->SetActive(!LayerOn(AudioController::EAudioLayer::Music));
}

void SettingPanel::Toggle(AudioController::EAudioLayer layer) {
    auto* data = LocalDataManager::Instance();
    if (!data) return;
    // The new value is the opposite of what LayerOn reports, so a layer with no entry, which
    // counts as on, is switched off by its first tap.
    data->SaveData().ToggleMusicOrSoundSetting(layer, !LayerOn(layer));
    // The strip shows the change too; its reflection tells the sounds and saves.
    if (SettingsUI* strip = SettingsUI::instance.Get()) {
        strip->ReflectSettings();
    } else {
        // With no strip in the scene, its work is done here: the audio and the listeners learn of
        // the change, then the record is saved.
        if (auto* audio = MerrowinAudioController::Instance()) audio->UpdateSettings();
        SettingsUI::OnBoolValueChanged.Invoke();
        data->Save();
    }
    ShowRedLines();
}

bool SettingPanel::LayerOn(AudioController::EAudioLayer layer) {
    auto* data = LocalDataManager::Instance();
    const bool* on = data ? data->SaveData().AudioLayerToggle.Find(layer) : nullptr;
    // A missing record or a missing entry counts as on, so no red line shows until something has
    // been switched off.
    return !on || *on;
}

void SettingPanel::OnClick_SFX() {
    PlayClick();
    Toggle(AudioController::EAudioLayer::Sound);
}

void SettingPanel::OnClick_Music() {
    PlayClick();
    Toggle(AudioController::EAudioLayer::Music);
}

void SettingPanel::OnClick_LeftArrow() {
    PlayClick();
    --currentLangIndex;
    // An empty list gives -1 here, which SetLanguage puts back to 0.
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
    // Wraps the index at both ends. With 3 languages, 3 becomes 0 and -1 becomes 2; adding count
    // before the second remainder is needed because C++ gives -1 % 3 as -1.
    currentLangIndex = ((currentLangIndex % count) + count) % count;
    if (languageText) languageText->SetText(languages[static_cast<std::size_t>(currentLangIndex)]);
}
