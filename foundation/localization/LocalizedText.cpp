/*
 * Shows a label's text in the current language by looking up its tag in a catalogue shared by all
 * labels. Enabling a label takes the tag from the text it holds, subscribes to the text-loaded
 * event and fills the label once; each later event runs the same fill. A lookup finds the row by
 * tag and the column by the current language's position in Languages. The text last taken from the
 * catalogue is remembered, so it is not mistaken for a newly designed one.
 */
#include "foundation/localization/LocalizedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/catalogues/EConfigFileName.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/state/LocalDataManager.h"

const GameData::LocalizationData& LocalizedText::Data() {
    // An empty catalogue is kept as well, so after a miss the config cache is not asked again at
    // the next call.
    if (!data_) {
        auto* manager = LocalDataManager::Instance();
        auto cached = manager ? manager->GetConfig<GameData::LocalizationData>(EConfigFileName::LocalizationConfig)
                              : std::nullopt;
        data_ = cached ? std::move(*cached) : GameData::LocalizationData{};
    }
    return *data_;
}

std::optional<std::size_t> LocalizedText::CurrentColumn() {
    auto* manager = LocalDataManager::Instance();
    if (!manager) return std::nullopt;
    const auto& languages = Data().Languages;
    const auto found = std::find(languages.begin(), languages.end(), manager->SaveData().CurrentLanguage);
    if (found == languages.end()) return std::nullopt;
    return static_cast<std::size_t>(found - languages.begin());
}

std::optional<std::string> LocalizedText::GetLocalizedText(const std::string& tag) {
    const auto& bindings = Data().LocalizationTextBindings;
    const auto texts = bindings.find(tag);
    const auto column = CurrentColumn();
    // The size check covers a row shorter than Languages, where the column would lie past its end.
    if (texts == bindings.end() || !column || *column >= texts->second.size()) return std::nullopt;
    return texts->second[*column];
}

engine::Text* LocalizedText::TextElement() {
    if (!text_) text_ = GetGameObject()->GetComponent<engine::Text>();
    return text_.Get();
}

void LocalizedText::OnEnable() {
    auto* text = TextElement();
    const std::string current = text ? text->GetText() : std::string();
    // Enabled again while it shows the catalogue's text, the label keeps its tag and default.
    if (!shown_ || current != *shown_) {
        designed_ = current;
        shown_.reset();
    }
    const auto colon = designed_.find(':');
    TextTag = colon == std::string::npos ? std::string() : designed_.substr(0, colon);
    ConfigManager::OnLocalizationTextLoaded.Add(this, &LocalizedText::SetText);
    // A label never takes a tap meant for what lies under it.
    if (text) text->SetRaycastTarget(false);
    SetText();
}

void LocalizedText::OnDisable() { ConfigManager::OnLocalizationTextLoaded.Remove(this, &LocalizedText::SetText); }

void LocalizedText::SetText() {
    auto* text = TextElement();
    if (!text) return;
    if (auto localized = GetLocalizedText(TextTag)) {
        shown_ = *localized;
        text->SetText(std::move(*localized));
        return;
    }
    // A language without a column shows the designed default, not the former language's text.
    const std::string current = shown_ && text->GetText() == *shown_ ? designed_ : text->GetText();
    shown_.reset();
    const auto colon = current.find(':');
    // Without a colon there is no default to cut out, so the label stays as it is.
    if (colon == std::string::npos) return;
    // The default ends at a second colon if there is one: "greet:Hello:x" and "greet:Hello" both
    // show "Hello".
    const auto next = current.find(':', colon + 1);
    text->SetText(current.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1));
}
