#pragma once

#include <string>

#include "foundation/catalogues/LocalizationData.h"

// Editing operations for preparing localisation catalogues (the app itself never calls them). Each keeps
// every array of both maps exactly as long as Languages.
class LocalizationDataExtensions {
public:
    // Appends the language; every array grows by one empty entry. Logs the new number of languages.
    static void AddLanguage(GameData::LocalizationData& data, const std::string& language);
    // Removes the language's column everywhere; an unknown language changes nothing.
    static void RemoveLanguage(GameData::LocalizationData& data, const std::string& language);
    // Adds the tag when it is new, then sets the language's column; an unknown language changes nothing.
    static void AddTextBinding(GameData::LocalizationData& data, const std::string& language, const std::string& tag,
                               const std::string& text);
    static void AddAudioBinding(GameData::LocalizationData& data, const std::string& language, const std::string& tag,
                                const std::string& url);
};
