/*
 * Reads the "ScratchingBookPages" array into pages in array order, adding to the list rather than
 * replacing what it holds.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/RecordList.h"
#include "foundation/catalogues/ScratchingBookPage.h"

namespace GameData {

// The built-in scratching book.
class ScratchingBookCollection {
public:
    std::vector<ScratchingBookPage> ScratchingBookPages;

    void ReadJson(const engine::JsonRecord& json) {
        RecordList::Read(json, "ScratchingBookPages", ScratchingBookPages);
    }
};

}  // namespace GameData
