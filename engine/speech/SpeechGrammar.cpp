/*
 * Phrases reduces the accepted texts to distinct plain phrases, and Jsgf joins them into one rule
 * of alternatives. Jsgf escapes nothing, so it relies on Phrases having let through only letters,
 * apostrophes and single blanks.
 */
#include "SpeechGrammar.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace engine {
namespace {

bool WordCharacter(unsigned char c) { return std::isalpha(c) || c == '\''; }

}  // namespace

std::vector<std::string> SpeechGrammar::Phrases(const std::vector<std::string>& accepted, const KnowsWord& knows) {
    std::vector<std::string> phrases;
    for (const std::string& text : accepted) {
        std::istringstream words(text);
        std::string word, phrase;
        bool usable = true;
        while (usable && words >> word) {
            std::transform(word.begin(), word.end(), word.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // One unusable word ends the loop and drops the whole phrase; an empty `knows` accepts
            // every word.
            usable = std::all_of(word.begin(), word.end(), [](unsigned char c) { return WordCharacter(c); }) &&
                     (!knows || knows(word));
            phrase += (phrase.empty() ? "" : " ") + word;
        }
        // Compared after normalising, so "Red ball" and "red  BALL" give the single entry "red
        // ball".
        if (usable && !phrase.empty() && std::find(phrases.begin(), phrases.end(), phrase) == phrases.end())
            phrases.push_back(phrase);
    }
    return phrases;
}

std::string SpeechGrammar::Jsgf(const std::vector<std::string>& phrases) {
    if (phrases.empty()) return {};
    std::string grammar = "#JSGF V1.0;\ngrammar answers;\npublic <answer> = ";
    for (std::size_t i = 0; i < phrases.size(); ++i) grammar += (i ? " | " : "") + phrases[i];
    return grammar + ";\n";
}

}  // namespace engine
