#include "engine/speech/SpeechGrammar.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

const std::set<std::string> kDictionary = {"apple", "an", "banana", "two", "to", "don't"};
bool Knows(const std::string& word) { return kDictionary.contains(word); }

TEST(SpeechGrammarTest, KeepsOnlyPhrasesTheDecoderCanSay) {
    struct Case {
        std::vector<std::string> accepted;
        std::vector<std::string> phrases;
    };
    const Case cases[] = {
        {{"Apple", "APPLE", "apple"}, {"apple"}},              // one phrase however it is written
        {{"an   apple", " banana "}, {"an apple", "banana"}},  // blanks made one
        {{"two", "2", "to"}, {"two", "to"}},                   // a digit is no word
        {{"pear", "apple pie", "banana"}, {"banana"}},         // an unknown word drops its whole phrase
        {{"don't"}, {"don't"}},
        {{"", "   ", "apple!"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SpeechGrammar::Phrases(c.accepted, Knows), c.phrases) << c.accepted.size();
}

TEST(SpeechGrammarTest, WritesOneRuleOfAlternatives) {
    EXPECT_EQ(SpeechGrammar::Jsgf({"apple", "an apple"}),
              "#JSGF V1.0;\ngrammar answers;\npublic <answer> = apple | an apple;\n");
    EXPECT_EQ(SpeechGrammar::Jsgf({}), "");
}

}  // namespace
}  // namespace engine
