/*
 * Pairs a scene name with its opening count and converts the pair to and from JSON, using the same
 * two member names in both directions.
 */
#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

// How often one category scene has been opened.
struct CategoryData {
    int sceneOpened = 0;
    std::string sceneName;

    CategoryData() = default;
    CategoryData(std::string name, int opened) : sceneOpened(opened), sceneName(std::move(name)) {}

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("sceneOpened", sceneOpened);
        json.Read("sceneName", sceneName);
    }
    nlohmann::ordered_json ToJson() const { return {{"sceneOpened", sceneOpened}, {"sceneName", sceneName}}; }
};
