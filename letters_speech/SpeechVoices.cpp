/*
 * Makes one list of spoken lines, each a tag with its text, and derives the tags to load and a
 * scene's clip records from it. The position in the list is the shared key: Tags() gives the names
 * in list order, and TakeVoices() matches the clip at place i to the line at place i. Sounds() has
 * to create the records first, since TakeVoices() writes only to records it finds.
 */
#include "letters_speech/SpeechVoices.h"

#include <algorithm>
#include <cctype>

#include "letters_speech/speech_practice/SpeechMainData.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/InstrumentSounds.h"

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for the negative values a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// How each category is said: its name, and one of its items.
struct CategoryWords {
    const char* key;
    const char* plural;
    const char* singular;
};
constexpr CategoryWords kCategoryWords[] = {
    {"Alphabets", "letters", "letter"},
    {"Numbers", "numbers", "number"},
    {"Colors", "colours", "colour"},
    {"Fruits", "fruits", "fruit"},
    {"Vegetables", "vegetables", "vegetable"},
    {"DomesticAnimals", "pets", "pet"},
    {"WildAnimals", "wild animals", "wild animal"},
    {"SeaAnimals", "sea animals", "sea animal"},
    {"Vehicles", "vehicles", "vehicle"},
    {"HouseHoldItems", "things at home", "thing at home"},
    {"Professions", "jobs", "job"},
};

// Lines that are not per category or item.
const SpeechVoices::Line kFixedLines[] = {
    {"welcoming", "Welcome! Let's talk together!"},
    {"LearnSound", "Let's learn new words!"},
    {"_quiz", "Quiz time!"},
    {"hi", "Hi there!"},
    {"say", "Say"},
    {"tryAgain", "Try again!"},
    {"correct", "Correct!"},
    {"Cheer", "Hooray! Well done!"},
    {"thisIs", "This is"},
    {"_identify", "Let's play name it!"},
    {"identify", "Look at the picture and tell me its name."},
    {"_classify", "Let's play find it!"},
    {"classify", "Find the one that belongs, and say its name."},
};

// Sounds that are no words.
constexpr const char* kTapTags[] = {"OnClick", "onclick"};
constexpr const char* kClapTag = "_clap";

}  // namespace

const std::vector<SpeechVoices::Line>& SpeechVoices::Lines() {
    // Built on the first call and then left unchanged, so the order can't shift between asking for
    // the tags and taking the voices.
    static const std::vector<Line> lines = [] {
        std::vector<Line> all(std::begin(kFixedLines), std::end(kFixedLines));
        const SpeechMainData& items = SpeechMainData::BuiltIn();
        for (const CategoryWords& words : kCategoryWords) {
            const std::string key = Lower(words.key);
            const std::string plural = words.plural, singular = words.singular;
            // The practice's greeting and category name, its singular word (the category key less its last
            // letter), and the quiz's question, prompt and listening prompt.
            all.push_back({"_" + key, "Let's learn " + plural + "!"});
            all.push_back({key, plural});
            // For "Fruits" the six tags of this block are _fruits, fruits, fruit, fruits_,
            // name_the_fruits and fruits_name.
            all.push_back({key.substr(0, key.size() - 1), "Look at this " + singular + "."});
            all.push_back({key + "_", "Can you name this " + singular + "?"});
            all.push_back({"name_the_" + key, "Name the " + singular + "!"});
            all.push_back({key + "_name", "What is the name of this " + singular + "?"});
            // The lookup gets the key as the table spells it, not the lowered one. A category
            // without an entry keeps its six lines and adds no item names.
            if (const SpeechMainProperties* entry = items.Find(words.key)) {
                // Duplicates are kept: two items with the same lowered name give two lines with
                // one tag, and in TakeVoices() the later clip wins.
                for (const SpeechMainDetials& item : entry->speechMainDetials)
                    all.push_back({Lower(item.name), item.name});
            }
        }
        return all;
    }();
    return lines;
}

std::vector<std::string> SpeechVoices::Tags() {
    std::vector<std::string> tags;
    for (const Line& line : Lines()) tags.push_back(line.tag);
    return tags;
}

std::shared_ptr<AudioComponentData> SpeechVoices::Sounds(const std::string& scene) {
    auto data = std::make_shared<AudioComponentData>();
    for (const char* tag : kTapTags) data->AddClip(tag, InstrumentSounds::Tap(scene + "/" + tag));
    data->AddClip(kClapTag, InstrumentSounds::Effect("Speech/Clap", 0.9));
    // The null clip still leaves a record under the tag, which TakeVoices() needs to find later.
    for (const Line& line : Lines()) data->AddClip(line.tag, nullptr);
    return data;
}

void SpeechVoices::TakeVoices(AudioComponentData& data, const std::vector<Clip>& voices) {
    const auto& lines = Lines();
    // Stops at the shorter list, so too few voices fill just the first lines.
    for (std::size_t i = 0; i < lines.size() && i < voices.size(); ++i) {
        // A missing voice leaves the record as it was instead of clearing it.
        if (!voices[i]) continue;
        for (AudioComponent& record : data.audioFiles)
            if (record.CustomTriggerTag == lines[i].tag) record.ClipToPlay = voices[i];
    }
}
