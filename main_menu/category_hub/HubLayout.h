#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "main_menu/category_hub/CommonData.h"

class MerrowinActivityType;

// Applies layout records to a page's tiles or buttons: in ascending Order (records of equal Order in
// list order, so the later one ends at that place), each record goes to the first item whose name is the
// record's Name, both lower-cased, which takes the sibling position Order and shows or hides by
// Visibility. Items without a record keep their place; a record that names no item is skipped. An Order
// outside the parent's places puts the item at the nearest end, with one log line.
class HubLayout {
public:
    using NameOf = std::function<std::string(const MerrowinActivityType&)>;

    template <class Record>
    static void Apply(const std::vector<Record>& records, const std::vector<engine::Ref<MerrowinActivityType>>& items,
                      const NameOf& nameOf) {
        std::vector<const Merrowin::Framework::CommonData*> common;
        for (const auto& record : records) common.push_back(&record);
        ApplyCommon(common, items, nameOf);
    }

    static std::string Lower(std::string text);

private:
    static void ApplyCommon(std::vector<const Merrowin::Framework::CommonData*> records,
                            const std::vector<engine::Ref<MerrowinActivityType>>& items, const NameOf& nameOf);
};
