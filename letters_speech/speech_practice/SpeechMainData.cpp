/*
 * Holds the items of the speech games and answers questions about them by category name and index.
 * The lookups are layered: Find locates the category, Item adds the index check, and the getters
 * turn a missing result into an empty string or zero, so screens can ask without checking first.
 * The order of items within a category is the order in which practice steps through them.
 */
#include "letters_speech/speech_practice/SpeechMainData.h"

#include "engine/core/Random.h"

namespace {

// The categories in the order the hub lists them; the quiz's "Classify" never asks the first. Each item's
// name is its key into the vocabulary's answers and its spoken tag; its picture is an emoji drawing.
const std::vector<SpeechMainProperties> kBuiltIn = {
    {"Alphabets",
     "Letter",
     {{"A", "\xF0\x9F\x87\xA6"}, {"B", "\xF0\x9F\x87\xA7"}, {"C", "\xF0\x9F\x87\xA8"}, {"D", "\xF0\x9F\x87\xA9"}}},
    {"Numbers",
     "Number",
     {{"1", "\x31\xEF\xB8\x8F\xE2\x83\xA3"},
      {"2", "\x32\xEF\xB8\x8F\xE2\x83\xA3"},
      {"3", "\x33\xEF\xB8\x8F\xE2\x83\xA3"},
      {"4", "\x34\xEF\xB8\x8F\xE2\x83\xA3"}}},
    {"Colors",
     "Colour",
     {{"Red", "\xF0\x9F\x9F\xA5"},
      {"Blue", "\xF0\x9F\x9F\xA6"},
      {"Green", "\xF0\x9F\x9F\xA9"},
      {"Yellow", "\xF0\x9F\x9F\xA8"}}},
    {"Fruits",
     "Fruit",
     {{"Apple", "\xF0\x9F\x8D\x8E"},
      {"Banana", "\xF0\x9F\x8D\x8C"},
      {"Grapes", "\xF0\x9F\x8D\x87"},
      {"Orange", "\xF0\x9F\x8D\x8A"},
      {"Strawberry", "\xF0\x9F\x8D\x93"}}},
    {"Vegetables",
     "Vegetable",
     {{"Carrot", "\xF0\x9F\xA5\x95"},
      {"Tomato", "\xF0\x9F\x8D\x85"},
      {"Potato", "\xF0\x9F\xA5\x94"},
      {"Corn", "\xF0\x9F\x8C\xBD"}}},
    {"DomesticAnimals",
     "Pet",
     {{"Cat", "\xF0\x9F\x90\x88"},
      {"Dog", "\xF0\x9F\x90\x95"},
      {"Cow", "\xF0\x9F\x90\x84"},
      {"Horse", "\xF0\x9F\x90\x8E"},
      {"Pig", "\xF0\x9F\x90\x96"}}},
    {"WildAnimals",
     "Wild Animal",
     {{"Lion", "\xF0\x9F\xA6\x81"},
      {"Tiger", "\xF0\x9F\x90\x85"},
      {"Elephant", "\xF0\x9F\x90\x98"},
      {"Monkey", "\xF0\x9F\x90\x92"}}},
    {"SeaAnimals",
     "Sea Animal",
     {{"Fish", "\xF0\x9F\x90\x9F"},
      {"Whale", "\xF0\x9F\x90\x8B"},
      {"Octopus", "\xF0\x9F\x90\x99"},
      {"Crab", "\xF0\x9F\xA6\x80"}}},
    {"Vehicles",
     "Vehicle",
     {{"Bus", "\xF0\x9F\x9A\x8C"},
      {"Car", "\xF0\x9F\x9A\x97"},
      {"Train", "\xF0\x9F\x9A\x86"},
      {"Airplane", "\xE2\x9C\x88\xEF\xB8\x8F"},
      {"Bicycle", "\xF0\x9F\x9A\xB2"}}},
    {"HouseHoldItems",
     "Thing at Home",
     {{"Chair", "\xF0\x9F\xAA\x91"},
      {"Bed", "\xF0\x9F\x9B\x8F\xEF\xB8\x8F"},
      {"Lamp", "\xF0\x9F\xAA\x94"},
      {"Clock", "\xE2\x8F\xB0"}}},
    {"Professions",
     "Job",
     {{"Doctor", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xE2\x9A\x95\xEF\xB8\x8F"},
      {"Farmer", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8C\xBE"},
      {"Teacher", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8F\xAB"},
      {"Firefighter", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x9A\x92"},
      {"Cook", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8D\xB3"}}},
};

}  // namespace

const SpeechMainData& SpeechMainData::BuiltIn() {
    // Filled on the first call and shared from then on; it lasts until the program ends, so views
    // can keep a plain pointer to it.
    static const SpeechMainData data{kBuiltIn};
    return data;
}

// The pointer leads into speechMainProperties and stays valid only while that vector is unchanged.
// The comparison is case-sensitive, so "fruits" does not find "Fruits".
const SpeechMainProperties* SpeechMainData::Find(const std::string& category) const {
    for (const auto& entry : speechMainProperties)
        if (entry.categoryName == category) return &entry;
    return nullptr;
}

const SpeechMainDetials* SpeechMainData::Item(const std::string& category, int index) const {
    const SpeechMainProperties* entry = Find(category);
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // Fruits has five items, so index 4 gives Strawberry and index 5 gives null.
    if (!entry || index < 0 || index >= static_cast<int>(entry->speechMainDetials.size())) return nullptr;
    return &entry->speechMainDetials[static_cast<std::size_t>(index)];
}

// An unknown category counts as empty. SpeechMainView compares with this length minus one, which
// is then -1, so it offers no next item.
int SpeechMainData::GetLength(const std::string& category) const {
    const SpeechMainProperties* entry = Find(category);
    return entry ? static_cast<int>(entry->speechMainDetials.size()) : 0;
}

// The text is returned in the case of the table; callers that need a lowercase form convert it
// themselves.
std::string SpeechMainData::GetTargetName(const std::string& category, int index) const {
    const SpeechMainDetials* item = Item(category, index);
    return item ? item->name : std::string();
}

// Gives the emoji text rather than an image; SpeechMainView passes it to the art kit to get the
// picture.
std::string SpeechMainData::GetTargetSprite(const std::string& category, int index) const {
    const SpeechMainDetials* item = Item(category, index);
    return item ? item->emoji : std::string();
}

// On a match this equals the argument, so in effect it tells whether the category exists.
std::string SpeechMainData::GetCategoryName(const std::string& category) const {
    const SpeechMainProperties* entry = Find(category);
    return entry ? entry->categoryName : std::string();
}

// The display word can differ from the key: "HouseHoldItems" gives "Thing at Home".
std::string SpeechMainData::GetCategorySubName(const std::string& category) const {
    const SpeechMainProperties* entry = Find(category);
    return entry ? entry->categorySubName : std::string();
}

std::string SpeechMainData::GetRandomCategoryName() const {
    // Without this check an empty table would still be indexed below.
    if (speechMainProperties.empty()) return {};
    const int last = static_cast<int>(speechMainProperties.size()) - 1;
    // The indexing relies on Range leaving out its upper bound: the eleven built-in categories
    // make the call Range(0, 11), and the highest index is 10.
    return speechMainProperties[static_cast<std::size_t>(engine::Random::Range(0, last + 1))].categoryName;
}
