/*
 * Edits a localisation catalogue in which each tag has a list of values, one per language. A
 * language's position in Languages is its column in the text and the audio lists alike, so adding
 * or removing a language has to change the names and both maps together. Setting a value looks up
 * the column by name and writes that one entry.
 */
#include "foundation/localization/LocalizationDataExtensions.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Bindings = std::map<std::string, std::vector<std::string>>;

std::optional<std::size_t> ColumnOf(const GameData::LocalizationData& data, const std::string& language) {
    const auto found = std::find(data.Languages.begin(), data.Languages.end(), language);
    if (found == data.Languages.end()) return std::nullopt;
    return static_cast<std::size_t>(found - data.Languages.begin());
}

// An unknown language returns before the tag is touched, so it creates no entry. Otherwise a new
// tag gets a full row with empty text for the other languages: with "en" and "fr" listed, binding
// "fr" gives an empty entry and then the value.
void SetBinding(GameData::LocalizationData& data, Bindings& bindings, const std::string& language,
                const std::string& tag, const std::string& value) {
    const auto column = ColumnOf(data, language);
    if (!column) {
        engine::Log::Warning("Localisation catalogue: no language \"" + language + "\" to bind \"" + tag + "\" in");
        return;
    }
    auto& entries = bindings[tag];
    entries.resize(data.Languages.size());
    entries[*column] = value;
}

}  // namespace

void LocalizationDataExtensions::AddLanguage(GameData::LocalizationData& data, const std::string& language) {
    // Added at the end, so the existing columns keep their positions.
    data.Languages.push_back(language);
    for (auto* bindings : {&data.LocalizationTextBindings, &data.LocalizationAudioBindings}) {
        for (auto& [tag, entries] : *bindings) entries.resize(data.Languages.size());
    }
    engine::Log::Info("Localisation catalogue: " + std::to_string(data.Languages.size()) + " languages");
}

void LocalizationDataExtensions::RemoveLanguage(GameData::LocalizationData& data, const std::string& language) {
    // Looked up before the name is erased, as the same column is then taken out of each list.
    // Removing "fr" from "en", "fr", "de" moves "de" from column 2 to 1 everywhere.
    const auto column = ColumnOf(data, language);
    if (!column) return;
    data.Languages.erase(data.Languages.begin() + static_cast<std::ptrdiff_t>(*column));
    for (auto* bindings : {&data.LocalizationTextBindings, &data.LocalizationAudioBindings}) {
        for (auto& [tag, entries] : *bindings) {
            // A list too short to reach the column has nothing to erase; the resize then brings it
            // to the number of languages.
            if (*column < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*column));
            entries.resize(data.Languages.size());
        }
    }
}

void LocalizationDataExtensions::AddTextBinding(GameData::LocalizationData& data, const std::string& language,
                                                const std::string& tag, const std::string& text) {
    SetBinding(data, data.LocalizationTextBindings, language, tag, text);
}

void LocalizationDataExtensions::AddAudioBinding(GameData::LocalizationData& data, const std::string& language,
                                                 const std::string& tag, const std::string& url) {
    SetBinding(data, data.LocalizationAudioBindings, language, tag, url);
}
