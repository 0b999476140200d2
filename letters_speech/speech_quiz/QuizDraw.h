#pragma once

#include <optional>
#include <string>

class SpeechMainData;

// The quiz's random picks: each question's category, never the previous question's (and in "Classify" never
// the table's first category), and each distractor's category, never the asked one nor the previous
// distractor's. A draw picks evenly among the categories allowed, so a small table cannot make it spin;
// when the previous pick is all that is left it is taken again.
class QuizDraw {
public:
    static constexpr const char* kIdentify = "Identify";
    static constexpr const char* kClassify = "Classify";

    explicit QuizDraw(const SpeechMainData& data) : data_(data) {}

    std::string PreviousCurrentCategoryName;  // the last question's category
    std::string PreviousCategoryCheck;        // the last distractor's drawn category

    // A question's category; empty when the table has none the mode may ask.
    std::string QuestionCategory(const std::string& mode);
    // The category a distractor's item comes from ("Colors" drawn in "Classify" shows "DomesticAnimals");
    // nothing when every category is the asked one.
    std::optional<std::string> DistractorCategory(const std::string& mode, const std::string& asked);
    // A uniformly drawn item index of the category; -1 when it has no items.
    int ItemIndex(const std::string& category) const;

    // What a drawn distractor category shows.
    static std::string Shown(const std::string& mode, const std::string& drawn);

private:
    const SpeechMainData& data_;
};
