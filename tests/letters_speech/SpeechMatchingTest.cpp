// The practice's and the quiz's matching rule: the whole recognised text is one of the item's answers, case
// aside; and the answers the recogniser listens for.
#include <gtest/gtest.h>

#include "letters_speech/speech_practice/SpeechTargetView.h"

namespace {

GameData::SpeechRecognition Catalogue() {
    GameData::SpeechRecognition catalogue;
    auto item = [](const char* name, std::vector<std::string> options) {
        GameData::CategoryDetails details;
        details.name = name;
        details.options = std::move(options);
        return details;
    };
    catalogue.Fruits = {item("Apple", {"apple"}), item("Banana", {"banana", "an apple"})};
    catalogue.Numbers = {item("1", {"one", "1"})};
    GameData::CategoryDetails nameless;
    nameless.options = {"pear"};
    catalogue.Vegetables = {nameless};
    return catalogue;
}

TEST(SpeechMatchingTest, OnlyTheWholeTextCaseAsideIsAnAnswer) {
    const auto catalogue = Catalogue();
    struct Case {
        const char* category;
        const char* item;
        const char* heard;
        bool match;
    };
    const Case cases[] = {
        {"Fruits", "Apple", "apple", true},
        {"Fruits", "Apple", "APPLE", true},
        {"Fruits", "apple", "Apple", true},    // the item found by its name, case aside
        {"Fruits", "Apple", " apple", false},  // no trimming
        {"Fruits", "Apple", "apple ", false},
        {"Fruits", "Apple", "an apple", false},  // a longer phrase is not the answer inside it
        {"Fruits", "Banana", "an apple", true},  // unless it is listed itself
        {"Fruits", "Apple", "", false},
        {"Fruits", "Cherry", "cherry", false},  // an item the catalogue lacks
        {"Numbers", "1", "1", true},
        {"Vehicles", "Bus", "bus", false},      // a category without a list
        {"Shapes", "Circle", "circle", false},  // a key the catalogue has no field for
        {"fruits", "Apple", "apple", false},    // category keys are exact
        {"Vegetables", "", "pear", false},      // an entry without a name matches nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeechTargetView::Matches(&catalogue, c.category, c.item, c.heard), c.match)
            << c.category << "/" << c.item << " heard \"" << c.heard << "\"";
    EXPECT_FALSE(SpeechTargetView::Matches(nullptr, "Fruits", "Apple", "apple")) << "no catalogue, no match";
}

TEST(SpeechMatchingTest, TheRecogniserListensForEveryAnswerOfTheCategory) {
    const auto catalogue = Catalogue();
    EXPECT_EQ(SpeechTargetView::Answers(&catalogue, "Fruits"),
              (std::vector<std::string>{"apple", "banana", "an apple"}));
    EXPECT_TRUE(SpeechTargetView::Answers(&catalogue, "Shapes").empty());
    EXPECT_TRUE(SpeechTargetView::Answers(nullptr, "Fruits").empty());
}

}  // namespace
