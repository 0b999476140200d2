/*
 * Builds the rows from the catalogue and carries a pick through the record, the texts and the
 * voice-overs. The record's CurrentLanguage is the only place the choice is kept; rows are thrown
 * away and rebuilt whenever it changes, so that the colours follow. A pick takes effect and is
 * saved without waiting for the voices. The fetch reports later, and a failure puts the previous
 * language back by the same steps.
 */
#include "main_menu/parent_area/LocalizationUI.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/state/LocalDataManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {
std::string CurrentLanguage() {
    auto* data = LocalDataManager::Instance();
    // Without a record, English counts as the current language and gets the green row.
    return data ? data->SaveData().CurrentLanguage : std::string(LocalizationUI::kEnglish);
}
}  // namespace

void LocalizationUI::Start() { InitLanguages(); }

void LocalizationUI::InitLanguages() {
    // Read once and then kept; while the catalogue is missing, each rebuild tries again.
    if (!ConfigData) {
        if (const auto* data = LocalDataManager::Instance())
            ConfigData = data->GetConfig<GameData::LocalizationData>(EConfigFileName::LocalizationConfig);
    }
    // The old rows go first, from a copy of the child list, so destroying them can't disturb the
    // loop. This happens even when the catalogue is missing, which leaves the list empty.
    if (Container) {
        for (engine::Transform* child : std::vector(Container->GetTransform()->Children()))
            engine::Object::Destroy(child->GetGameObject());
    }
    if (!ConfigData || !LanguagePrefab || !Container) return;
    const std::string current = CurrentLanguage();
    // One row per language: the catalogue lists English too, which leads the list already.
    std::vector<std::string> listed{kEnglish};
    // Keeps the catalogue's order and drops repeats: French, English, French gives the rows
    // English, French.
    for (const auto& language : ConfigData->Languages) {
        if (std::find(listed.begin(), listed.end(), language) == listed.end()) listed.push_back(language);
    }
    for (const auto& language : listed) AddRow(language, current);
}

void LocalizationUI::AddRow(const std::string& language, const std::string& current) {
    engine::GameObject* row = engine::Instantiate(LanguagePrefab.Get(), Container->GetTransform());
    // The name is more than a label: OnChangeLanguage reads the picked language back from it, so
    // it must be exactly the catalogue's string.
    row->SetName(language);
    row->SetActive(true);
    if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->SetText(language);
    if (auto* image = row->GetComponent<engine::Image>())
        image->SetColor(language == current ? kCurrentColor : kOtherColor);
    if (auto* button = row->GetComponent<engine::Button>()) {
        button->OnClick().Clear();
        // The handler holds a checked reference, because a rebuild destroys the rows.
        engine::Ref<engine::GameObject> rowRef(row);
        button->OnClick().Add([this, rowRef] {
            if (rowRef) OnChangeLanguage(rowRef.Get());
        });
    }
}

void LocalizationUI::SetLanguage(const std::string& language) {
    if (auto* data = LocalDataManager::Instance()) data->SaveData().CurrentLanguage = language;
}

void LocalizationUI::SaveRecord() {
    if (auto* data = LocalDataManager::Instance()) data->Save();
}

void LocalizationUI::OnChangeLanguage(engine::GameObject* row) {
    if (!row) return;
    // Taken before the record changes, since the failure callback needs it to go back.
    const std::string previous = CurrentLanguage();
    // Copied out of the row, because InitLanguages below destroys the row that was tapped.
    const std::string picked = row->Name();
    if (picked != previous) {
        SetLanguage(picked);
        InitLanguages();
        ConfigManager::OnLocalizationTextLoaded.Invoke();
        // With no audio bindings there is nothing to fetch, and the change stands as it is.
        const bool hasVoices = ConfigData && !ConfigData->LocalizationAudioBindings.empty();
        if (auto* config = hasVoices ? ConfigManager::Instance() : nullptr) {
            // The fetch may end after this page is gone. The rows are then left alone, but the
            // rollback still works because SetLanguage and SaveRecord are static.
            engine::Ref<LocalizationUI> self(this);
            config->FetchLocalizedAudio(
                [self] {
                    if (self) self->InitLanguages();
                },
                [self, previous] {
                    SetLanguage(previous);
                    // Saved at once: the failed language must not be the one on disk.
                    SaveRecord();
                    if (self) self->InitLanguages();
                    ConfigManager::OnLocalizationTextLoaded.Invoke();
                },
                nullptr);
        }
    }
    // Read back from the record and put in lower case, so French is logged as
    // "current_language_french".
    std::string lower = CurrentLanguage();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Brelmor::Analytics::AnalyticsManager::LogEvent("localisation", "selected", "current_language_" + lower);
    SaveRecord();
}
