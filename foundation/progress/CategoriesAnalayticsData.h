/*
 * Holds the list of per-scene opening counts and converts it to and from a JSON object with one
 * array member.
 */
#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "foundation/progress/CategoryData.h"

// The stored opening counts of every category scene.
struct CategoriesAnalayticsData {
    std::vector<CategoryData> allCategoriesAnalyticsData;

    // Appends without clearing, so it expects a fresh object. A missing or non-array member adds
    // nothing, and array items that are not objects are skipped.
    void ReadJson(const engine::JsonRecord& json) {
        const nlohmann::json* list = json.Member("allCategoriesAnalyticsData");
        if (!list || !list->is_array()) return;
        for (const auto& item : *list) {
            if (!item.is_object()) continue;
            CategoryData entry;
            entry.ReadJson(engine::JsonRecord(item));
            allCategoriesAnalyticsData.push_back(std::move(entry));
        }
    }
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& entry : allCategoriesAnalyticsData) list.push_back(entry.ToJson());
        return {{"allCategoriesAnalyticsData", std::move(list)}};
    }
};
