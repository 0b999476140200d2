/*
 * Fills the hub's layout record from JSON in two levels, with one helper reading both the list of
 * activities and the list of sub-activities inside each.
 */
#include "main_menu/category_hub/ActivityDataJsonHead.h"

namespace Merrowin::Framework {

namespace {

// A missing member, or one that is not an array, gives an empty list instead of an error.
template <class Record>
std::vector<Record> ReadList(const engine::JsonRecord& json, const char* member) {
    std::vector<Record> records;
    const nlohmann::json* items = json.Member(member);
    if (!items || !items->is_array()) return records;
    for (const auto& item : *items) {
        if (!item.is_object()) continue;
        Record record;
        record.ReadJson(engine::JsonRecord(item));
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

void ActivityData::ReadJson(const engine::JsonRecord& json) {
    CommonData::ReadJson(json);
    // The type is written in full because the member of the same name hides it here.
    SubActivityData = ReadList<Merrowin::Framework::SubActivityData>(json, "SubActivityData");
}

void ActivityDataJsonHead::ReadJson(const engine::JsonRecord& json) {
    ActivityData = ReadList<Merrowin::Framework::ActivityData>(json, "ActivityData");
}

}  // namespace Merrowin::Framework
