/*
 * Reads the "Music" array into tunes; a tune with malformed tab entries is kept with its remaining
 * notes.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/PianoMusicData.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The piano tunes catalogue.
class PianoMusicCollection {
public:
    std::vector<PianoMusicData> Music;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "Music", Music); }
};

}  // namespace GameData
