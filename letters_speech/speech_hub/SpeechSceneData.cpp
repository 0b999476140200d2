/*
 * Ties tile keys to scenes through a fixed table that is searched from the front for an exact,
 * case-sensitive match; the keys from Alphabets to Professions share one practice scene, and
 * Identify and Classify open the quiz.
 */
#include "letters_speech/speech_hub/SpeechSceneData.h"

#include "foundation/extensions/EnumeratorExtensions.h"

namespace {

const std::vector<SpeechSceneDetials> kBuiltIn = {
    {"Alphabets", EScenes::SpeechMain},   {"Numbers", EScenes::SpeechMain},
    {"Colors", EScenes::SpeechMain},      {"Fruits", EScenes::SpeechMain},
    {"Vegetables", EScenes::SpeechMain},  {"DomesticAnimals", EScenes::SpeechMain},
    {"WildAnimals", EScenes::SpeechMain}, {"SeaAnimals", EScenes::SpeechMain},
    {"Vehicles", EScenes::SpeechMain},    {"HouseHoldItems", EScenes::SpeechMain},
    {"Professions", EScenes::SpeechMain}, {"Identify", EScenes::Quiz},
    {"Classify", EScenes::Quiz},
};

}  // namespace

const SpeechSceneData& SpeechSceneData::BuiltIn() {
    static const SpeechSceneData data{kBuiltIn};
    return data;
}

std::string SpeechSceneData::GotoScene(const std::string& key) const {
    for (const auto& entry : speechSceneDetials)
        if (entry.name == key) return EnumeratorExtensions::GetDescription(entry.scene);
    // SpeechView::LoadSceneAsync takes this empty string as "nothing to open" and logs an error
    // instead of loading.
    return {};
}
