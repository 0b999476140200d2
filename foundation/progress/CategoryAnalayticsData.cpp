#include "foundation/progress/CategoryAnalayticsData.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

void CategoryAnalayticsData::Start() {
    if (!ParseFromPlayerPrefs()) engine::Log::AppError("In constructor of CategoryAnalyticsData");
}

void CategoryAnalayticsData::OnDestroy() {
    engine::Log::AppError("destroy method is called");
    ParseToPlayerPrefs();
    GenericDontDestroyOnLoad::OnDestroy();
}

bool CategoryAnalayticsData::ParseFromPlayerPrefs() {
    parsed_ = true;
    if (!engine::PlayerPrefs::HasKey(categoryAnalyticsDataKey)) return false;
    auto data =
        engine::JsonRecord::Load<CategoriesAnalayticsData>(engine::PlayerPrefs::GetString(categoryAnalyticsDataKey));
    if (!data) {
        engine::Log::Error("CategoryAnalayticsData: the stored counts are not readable; counting starts afresh");
        return false;
    }
    categoryAllAnalyticData = std::move(*data);
    return true;
}

void CategoryAnalayticsData::ParseToPlayerPrefs() {
    // Nothing counted and nothing read: an empty write would only hide stored counts.
    if (!categoryAllAnalyticData) return;
    // The fields in declaration order, as the engine's JSON writer gives them.
    const std::string text =
        categoryAllAnalyticData->ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    engine::PlayerPrefs::SetString(categoryAnalyticsDataKey, text);
}

void CategoryAnalayticsData::OnSceneOpened(const std::string& sceneName) {
    // Read first, so a fresh list never replaces the counts of earlier runs.
    if (!parsed_) ParseFromPlayerPrefs();
    const bool noData = !categoryAllAnalyticData.has_value();
    const bool noList = noData;  // the list is a value inside the data, never absent on its own
    if (noData) categoryAllAnalyticData.emplace();
    engine::Log::AppError(std::string(noData ? "True" : "False") + "===" + (noList ? "True" : "False"));

    bool matched = false;
    for (auto& entry : categoryAllAnalyticData->allCategoriesAnalyticsData) {
        if (entry.sceneName != sceneName) continue;
        engine::Log::AppError("INCREMENT THE SCENE OPENED VAR " + sceneName + " " + std::to_string(entry.sceneOpened));
        ++entry.sceneOpened;
        matched = true;
    }
    if (!matched) categoryAllAnalyticData->allCategoriesAnalyticsData.emplace_back(sceneName, 1);
    ParseToPlayerPrefs();
}

std::string CategoryAnalayticsData::GetLowestUsedCategory() {
    if (!parsed_) ParseFromPlayerPrefs();
    if (!categoryAllAnalyticData || categoryAllAnalyticData->allCategoriesAnalyticsData.empty()) return {};
    auto& list = categoryAllAnalyticData->allCategoriesAnalyticsData;
    // An exchange sort, not a stable one: among equal counts, the one it leaves last is the answer.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].sceneOpened < list[j].sceneOpened) std::swap(list[i], list[j]);
        }
    }
    return list.back().sceneName;
}
