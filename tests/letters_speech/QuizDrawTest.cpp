// The quiz's draws: a question's category never repeats the last one (and in "Classify" is never the table's
// first), distractors never come from the asked category nor repeat the last distractor's, and a small table
// never makes a draw spin.
#include "letters_speech/speech_quiz/QuizDraw.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "letters_speech/speech_practice/SpeechMainData.h"

namespace {

// Gives each category two items named after it: "Fruits" holds "Fruits1" and "Fruits2". The order
// of the argument is kept, which matters because Classify leaves out the first category.
SpeechMainData Table(std::vector<std::string> categories) {
    SpeechMainData data;
    for (const auto& name : categories)
        data.speechMainProperties.push_back({name, name, {{name + "1", ""}, {name + "2", ""}}});
    return data;
}

class QuizDrawTest : public ::testing::Test {
protected:
    // The generator is shared, so it is seeded before each test; the draws then do not depend on
    // which tests ran earlier.
    void SetUp() override { engine::Random::InitState(11); }
};

TEST_F(QuizDrawTest, ConsecutiveQuestionsNeverShareACategoryAndClassifyNeverAsksTheFirst) {
    const SpeechMainData data = SpeechMainData::BuiltIn();
    for (const char* mode : {QuizDraw::kIdentify, QuizDraw::kClassify}) {
        // A new draw for each mode, so the last category of one mode cannot influence the first
        // question of the next.
        QuizDraw draw(data);
        std::string previous;
        std::set<std::string> asked;
        for (int i = 0; i < 300; ++i) {
            const std::string category = draw.QuestionCategory(mode);
            // An empty name means there is nothing to ask. Ruling it out also makes the first
            // comparison with the empty start value of previous harmless.
            ASSERT_FALSE(category.empty());
            EXPECT_NE(category, previous) << mode << " question " << i;
            previous = category;
            asked.insert(category);
        }
        const bool classify = std::string(mode) == QuizDraw::kClassify;
        EXPECT_EQ(asked.contains(data.speechMainProperties.front().categoryName), !classify) << mode;
        // With n categories, Identify must reach all n and Classify n - 1. 300 draws make it very
        // unlikely that one is missed by chance.
        EXPECT_EQ(asked.size(), data.speechMainProperties.size() - (classify ? 1 : 0))
            << mode << ": every other one comes";
    }
}

TEST_F(QuizDrawTest, TooFewCategoriesRepeatRatherThanSpin) {
    struct Case {
        std::vector<std::string> categories;
        const char* mode;
        std::vector<std::string> questions;  // in order
    };
    const Case cases[] = {
        {{"Fruits"}, QuizDraw::kIdentify, {"Fruits", "Fruits", "Fruits"}},
        {{"Fruits", "Vehicles"}, QuizDraw::kClassify, {"Vehicles", "Vehicles"}},
    };
    // With "Fruits" alone, Identify has to repeat it. In Classify the first of two is left out, so
    // "Vehicles" is the sole choice each time. A draw that insisted on a change would not return
    // here.
    for (const Case& c : cases) {
        const SpeechMainData data = Table(c.categories);
        QuizDraw draw(data);
        for (const auto& expected : c.questions) EXPECT_EQ(draw.QuestionCategory(c.mode), expected);
    }
    const SpeechMainData lone = Table({"Fruits"});
    QuizDraw empty(lone);
    EXPECT_EQ(empty.QuestionCategory(QuizDraw::kClassify), "") << "only the first category: nothing to ask";
}

TEST_F(QuizDrawTest, DistractorsComeFromOtherCategoriesAndNeverTwiceFromTheSameDraw) {
    const SpeechMainData data = SpeechMainData::BuiltIn();
    for (const auto& asked : {std::string("DomesticAnimals"), std::string("Fruits"), std::string("Colors")}) {
        QuizDraw draw(data);
        std::string previousDrawn;
        for (int i = 0; i < 200; ++i) {
            const auto shown = draw.DistractorCategory(QuizDraw::kClassify, asked);
            ASSERT_TRUE(shown);
            EXPECT_NE(*shown, asked) << "a distractor from the asked category would be a second right answer";
            // The rule against repeats holds for the category drawn and not for the one shown. In
            // Classify "Colors" is shown as "DomesticAnimals", so drawing one after the other may
            // show the same name twice in a row.
            EXPECT_NE(draw.PreviousCategoryCheck, previousDrawn) << asked << " distractor " << i;
            // When "DomesticAnimals" is asked, "Colors" may not be drawn either, as it would be
            // shown as the asked category; the check on the shown name covers that.
            EXPECT_NE(draw.PreviousCategoryCheck, asked);
            if (draw.PreviousCategoryCheck == "Colors") {
                EXPECT_EQ(*shown, "DomesticAnimals");
            }
            previousDrawn = draw.PreviousCategoryCheck;
        }
    }
}

TEST_F(QuizDrawTest, WithNoOtherCategoryThereIsNoDistractor) {
    const SpeechMainData one = Table({"Fruits"});
    QuizDraw draw(one);
    // The result is an optional, and here it must be empty. Callers have to test it before they
    // read a name.
    EXPECT_FALSE(draw.DistractorCategory(QuizDraw::kClassify, "Fruits"));
    // "Colors" stands for "DomesticAnimals" in Classify, so it is no distractor of that question.
    const SpeechMainData pair = Table({"Colors", "DomesticAnimals"});
    QuizDraw classify(pair);
    EXPECT_FALSE(classify.DistractorCategory(QuizDraw::kClassify, "DomesticAnimals"));
    QuizDraw identify(pair);
    // Identify makes no such replacement, so the same pair does yield a distractor, shown under
    // its own name.
    EXPECT_EQ(identify.DistractorCategory(QuizDraw::kIdentify, "DomesticAnimals"), "Colors");
    // With one other category the same one comes again.
    const SpeechMainData two = Table({"Fruits", "Vehicles"});
    QuizDraw again(two);
    EXPECT_EQ(again.DistractorCategory(QuizDraw::kClassify, "Fruits"), "Vehicles");
    // The rule against repeats gives way when it would leave no choice; the rule against the asked
    // category does not.
    EXPECT_EQ(again.DistractorCategory(QuizDraw::kClassify, "Fruits"), "Vehicles");
}

}  // namespace
