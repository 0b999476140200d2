/*
 * Holds the hub's fixed content, two groups of tiles in strip order, and answers lookups in it.
 * The lookups go by the group's position and the tile's shown title, and a miss gives an empty
 * string or a null pointer.
 */
#include "letters_speech/speech_hub/SpeechActivitiesData.h"

namespace {

// The learning group opens practice of a category (the "Shapes" tile is still to come); the quiz group
// opens the quiz in one of its two modes.
const std::vector<SpeechData> kBuiltIn = {
    {"Learn",
     "\xF0\x9F\x93\x9A",
     {
         {0, "Letters", "Alphabets", "\xF0\x9F\x94\xA4", false, false},
         {1, "Numbers", "Numbers", "\xF0\x9F\x94\xA2", false, false},
         {2, "Colours", "Colors", "\xF0\x9F\x8E\xA8", false, false},
         {3, "Fruits", "Fruits", "\xF0\x9F\x8D\x8E", false, false},
         {4, "Vegetables", "Vegetables", "\xF0\x9F\xA5\x95", false, false},
         {5, "Pets", "DomesticAnimals", "\xF0\x9F\x90\x95", false, false},
         {6, "Wild Animals", "WildAnimals", "\xF0\x9F\xA6\x81", false, false},
         {7, "Sea Animals", "SeaAnimals", "\xF0\x9F\x90\x99", false, false},
         {8, "Vehicles", "Vehicles", "\xF0\x9F\x9A\x8C", false, false},
         {9, "At Home", "HouseHoldItems", "\xF0\x9F\xAA\x91", false, false},
         {10, "Jobs", "Professions", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xE2\x9A\x95\xEF\xB8\x8F", true, false},
         {11, "Shapes", "Shapes", "\xF0\x9F\x94\xB7", false, true},
     }},
    {"Quiz",
     "\xF0\x9F\x8F\x86",
     {
         {12, "Name It", "Identify", "\xE2\x9D\x93", false, false},
         {13, "Find It", "Classify", "\xF0\x9F\x94\x8D", false, false},
     }},
};

}  // namespace

const SpeechActivitiesData& SpeechActivitiesData::BuiltIn() {
    // Copies the table on the first call. The table is itself filled at start-up, so this must not
    // be called while another source file's globals are being set up, when the table may still be
    // empty.
    static const SpeechActivitiesData data{kBuiltIn};
    return data;
}

std::string SpeechActivitiesData::GetGroupThumbnail(int group) const {
    // Tested before the cast, which would turn a negative group into a huge index.
    if (group < 0 || group >= static_cast<int>(speechData.size())) return {};
    return speechData[static_cast<std::size_t>(group)].groupThumbnail;
}

// Titles must match exactly: "Pets" finds its tile, the key "DomesticAnimals" does not. The result
// points into speechData, so it goes stale when that vector changes.
const SpeechDetails* SpeechActivitiesData::GetActivityIcon(int group, const std::string& title) const {
    if (group < 0 || group >= static_cast<int>(speechData.size())) return nullptr;
    for (const auto& tile : speechData[static_cast<std::size_t>(group)].speechDetails)
        if (tile.activityNames == title) return &tile;
    return nullptr;
}
