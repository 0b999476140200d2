#pragma once

#include <optional>
#include <string>

#include "foundation/progress/CategoriesAnalayticsData.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Counts, over all runs, how often each category scene was opened; the counts live in the preference store
// as JSON text. So far the counting the on-demand scene loader does.
class CategoryAnalayticsData : public GenericDontDestroyOnLoad<CategoryAnalayticsData> {
public:
    static constexpr const char* categoryAnalyticsDataKey = "categoriesAnalyticsData";

    // Counts one opening of the scene and stores the counts at once.
    void OnSceneOpened(const std::string& sceneName);
    // True when stored counts were read.
    bool ParseFromPlayerPrefs();
    void ParseToPlayerPrefs();

    const std::optional<CategoriesAnalayticsData>& Data() const { return categoryAllAnalyticData; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<CategoriesAnalayticsData> categoryAllAnalyticData;
    bool parsed_ = false;
};
