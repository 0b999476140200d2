#pragma once

#include <optional>
#include <string>

#include "foundation/progress/CategoriesAnalayticsData.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Counts, over all runs, how often each category scene was opened; the counts live in the preference store
// as JSON text, and can name the least used one.
class CategoryAnalayticsData : public GenericDontDestroyOnLoad<CategoryAnalayticsData> {
public:
    static constexpr const char* categoryAnalyticsDataKey = "categoriesAnalyticsData";

    // Counts one opening of the scene and stores the counts at once.
    void OnSceneOpened(const std::string& sceneName);
    // True when stored counts were read.
    bool ParseFromPlayerPrefs();
    void ParseToPlayerPrefs();
    // The least opened scene name; empty text when nothing is counted. Reorders the list (most opened
    // first), which is the order stored next time.
    std::string GetLowestUsedCategory();

    const std::optional<CategoriesAnalayticsData>& Data() const { return categoryAllAnalyticData; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<CategoriesAnalayticsData> categoryAllAnalyticData;
    bool parsed_ = false;
};
