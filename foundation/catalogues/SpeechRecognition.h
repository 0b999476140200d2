/*
 * Fills eleven word lists, each from the JSON array of the same name. The results of
 * RecordList::Read are ignored, so a category that is absent or not an array stays as it was and
 * the others are still read.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/CategoryDetails.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The speech games' vocabulary, one list per category.
class SpeechRecognition {
public:
    // A new category needs both a member here and its own line in ReadJson.
    std::vector<CategoryDetails> Alphabets, Numbers, Colors, Fruits, Vegetables, DomesticAnimals, WildAnimals,
        SeaAnimals, Vehicles, HouseHoldItems, Professions;

    void ReadJson(const engine::JsonRecord& json) {
        RecordList::Read(json, "Alphabets", Alphabets);
        RecordList::Read(json, "Numbers", Numbers);
        RecordList::Read(json, "Colors", Colors);
        RecordList::Read(json, "Fruits", Fruits);
        RecordList::Read(json, "Vegetables", Vegetables);
        RecordList::Read(json, "DomesticAnimals", DomesticAnimals);
        RecordList::Read(json, "WildAnimals", WildAnimals);
        RecordList::Read(json, "SeaAnimals", SeaAnimals);
        RecordList::Read(json, "Vehicles", Vehicles);
        RecordList::Read(json, "HouseHoldItems", HouseHoldItems);
        RecordList::Read(json, "Professions", Professions);
    }
};

}  // namespace GameData
