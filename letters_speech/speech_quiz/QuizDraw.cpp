/*
 * Draws categories and items at random from the item table. Both category draws build two lists in
 * one pass, one without the previous pick and one with it, and choose from the stricter list
 * unless it is empty. The choice is then stored as the memory for the next draw, with separate
 * memories for questions and distractors.
 */
#include "letters_speech/speech_quiz/QuizDraw.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "letters_speech/speech_practice/SpeechMainData.h"

namespace {

// The list's size is passed as the upper bound, so this relies on Range leaving that bound out.
// The pointers refer to names inside the table.
const std::string* Pick(const std::vector<const std::string*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

std::string QuizDraw::Shown(const std::string& mode, const std::string& drawn) {
    return mode == kClassify && drawn == "Colors" ? std::string("DomesticAnimals") : drawn;
}

std::string QuizDraw::QuestionCategory(const std::string& mode) {
    const std::size_t first = mode == kClassify ? 1 : 0;
    std::vector<const std::string*> allowed, any;
    for (std::size_t i = first; i < data_.speechMainProperties.size(); ++i) {
        const std::string& name = data_.speechMainProperties[i].categoryName;
        if (data_.speechMainProperties[i].speechMainDetials.empty()) continue;
        any.push_back(&name);
        if (name != PreviousCurrentCategoryName) allowed.push_back(&name);
    }
    const std::string* chosen = Pick(allowed.empty() ? any : allowed);
    if (!chosen) {
        engine::Log::Error("quiz: the item table holds no category to ask in " + mode);
        return {};
    }
    PreviousCurrentCategoryName = *chosen;
    return *chosen;
}

std::optional<std::string> QuizDraw::DistractorCategory(const std::string& mode, const std::string& asked) {
    std::vector<const std::string*> allowed, fallback;
    for (const auto& entry : data_.speechMainProperties) {
        const std::string& name = entry.categoryName;
        const std::string shown = Shown(mode, name);
        // Both names are compared: when "DomesticAnimals" is asked in "Classify", a drawn "Colors"
        // would show it too and is refused. The length is that of the shown category, since the
        // item comes from there.
        if (name == asked || shown == asked || data_.GetLength(shown) == 0) continue;
        fallback.push_back(&name);
        if (name != PreviousCategoryCheck) allowed.push_back(&name);
    }
    const std::string* chosen = Pick(allowed.empty() ? fallback : allowed);
    if (!chosen) {
        engine::Log::Error("quiz: no category other than " + asked + " gives a distractor");
        return std::nullopt;
    }
    // The drawn name is kept, not the shown one, because the loop above compares table names.
    PreviousCategoryCheck = *chosen;
    return Shown(mode, *chosen);
}

int QuizDraw::ItemIndex(const std::string& category) const {
    const int length = data_.GetLength(category);
    return length > 0 ? engine::Random::Range(0, length) : -1;
}
