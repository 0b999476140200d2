/*
 * Turns the "ColoringBookPages" array into page records in array order; an item that is not an
 * object leaves no page.
 */
#pragma once

#include <vector>

#include "foundation/catalogues/ColoringBookData.h"
#include "foundation/catalogues/RecordList.h"

namespace GameData {

// The built-in colouring book.
class ColoringBookCollection {
public:
    std::vector<ColoringBookData> ColoringBookPages;

    void ReadJson(const engine::JsonRecord& json) { RecordList::Read(json, "ColoringBookPages", ColoringBookPages); }
};

}  // namespace GameData
