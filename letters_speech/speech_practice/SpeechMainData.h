#pragma once

#include <string>
#include <vector>

// One item of a category: its name (the key into the accepted answers and its spoken tag) and its picture.
struct SpeechMainDetials {
    std::string name;
    std::string emoji;  // the art kit's drawing of the item
};

struct SpeechMainProperties {
    std::string categoryName;     // as stored in currentSpeechCategory
    std::string categorySubName;  // the display word of the quiz's prompts
    std::vector<SpeechMainDetials> speechMainDetials;
};

// The speech games' item table. Lookups take the first category whose name equals the given one exactly;
// an unknown category or index gives nothing.
class SpeechMainData {
public:
    std::vector<SpeechMainProperties> speechMainProperties;

    static const SpeechMainData& BuiltIn();

    const SpeechMainProperties* Find(const std::string& category) const;
    const SpeechMainDetials* Item(const std::string& category, int index) const;
    int GetLength(const std::string& category) const;
    std::string GetTargetName(const std::string& category, int index) const;
    std::string GetTargetSprite(const std::string& category, int index) const;
    std::string GetCategoryName(const std::string& category) const;
    std::string GetCategorySubName(const std::string& category) const;
    // A uniformly drawn category's name.
    std::string GetRandomCategoryName() const;
};
