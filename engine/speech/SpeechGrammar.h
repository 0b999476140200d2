#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The JSGF grammar of one listening run: the accepted phrases, lower-cased, with runs of blanks made one.
// A phrase with a word the dictionary does not know (a digit, a symbol) is left out, since the decoder
// refuses a grammar that names an unknown word.
class SpeechGrammar {
public:
    using KnowsWord = std::function<bool(const std::string& word)>;

    static std::vector<std::string> Phrases(const std::vector<std::string>& accepted, const KnowsWord& knows);
    // Empty when no phrase is left.
    static std::string Jsgf(const std::vector<std::string>& phrases);
};

}  // namespace engine
