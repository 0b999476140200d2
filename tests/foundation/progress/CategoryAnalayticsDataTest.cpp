/*
 * Drives the counter of scene openings and compares the JSON string it leaves in PlayerPrefs. The
 * counter is a shared instance that keeps its list in memory, reads the stored list before its
 * first use in a run, and writes it back at each opening and when destroyed. A test that needs
 * earlier counts therefore stores them before it calls the instance.
 */
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/CategoryAnalayticsData.h"

namespace {

class CategoryAnalayticsDataTest : public testsupport::FoundationTest {
public:
    // Returns the raw stored string, so the comparisons also fix the member order and the order of
    // the entries, not just the counts.
    static std::string Stored() {
        return engine::PlayerPrefs::GetString(CategoryAnalayticsData::categoryAnalyticsDataKey);
    }
    testsupport::LogCapture log;
};

TEST_F(CategoryAnalayticsDataTest, EachOpeningIsCountedAndStoredAtOnce) {
    auto* counts = CategoryAnalayticsData::Instance();
    counts->OnSceneOpened("PuzzleActivity");
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":1,"sceneName":"PuzzleActivity"}]})");
    counts->OnSceneOpened("PuzzleActivity");
    counts->OnSceneOpened("Quiz");
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":2,"sceneName":"PuzzleActivity"},)"
                        R"({"sceneOpened":1,"sceneName":"Quiz"}]})");
}

TEST_F(CategoryAnalayticsDataTest, CountsOfAnEarlierRunAreKeptWhenTheFirstSceneOfARunIsCounted) {
    engine::PlayerPrefs::SetString(
        CategoryAnalayticsData::categoryAnalyticsDataKey,
        R"({"allCategoriesAnalyticsData":[{"sceneOpened":3,"sceneName":"PuzzleActivity"}]})");
    // Counted in the same frame the counter is made, before its start could read the store.
    CategoryAnalayticsData::Instance()->OnSceneOpened("PuzzleActivity");
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":4,"sceneName":"PuzzleActivity"}]})");
    // Lets the counter's own start run. The next opening must give 5: a start that read the store
    // and added it to memory, or that reset the list, would show here.
    Step(2);
    CategoryAnalayticsData::Instance()->OnSceneOpened("PuzzleActivity");
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":5,"sceneName":"PuzzleActivity"}]})");
}

TEST_F(CategoryAnalayticsDataTest, DamagedStoredCountsGiveOneLogLineAndCountingStartsAfresh) {
    // Text that cannot be parsed counts as no earlier counts, so Quiz begins at 1.
    engine::PlayerPrefs::SetString(CategoryAnalayticsData::categoryAnalyticsDataKey, "{not json");
    CategoryAnalayticsData::Instance()->OnSceneOpened("Quiz");
    EXPECT_TRUE(log.Contains("stored counts are not readable"));
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":1,"sceneName":"Quiz"}]})");
}

TEST_F(CategoryAnalayticsDataTest, TheCounterIsKeptAcrossScenesAndStoresWhenDestroyed) {
    auto* counts = CategoryAnalayticsData::Instance();
    counts->OnSceneOpened("Quiz");
    // With the entry gone, the string found after the destruction can only have been written by
    // the destruction itself.
    engine::PlayerPrefs::DeleteKey(CategoryAnalayticsData::categoryAnalyticsDataKey);
    engine::Object::DestroyImmediate(counts->GetGameObject());
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":1,"sceneName":"Quiz"}]})");
}

TEST_F(CategoryAnalayticsDataTest, TheLowestUsedCategoryIsLeftLastByTheExchangeSortAndThatOrderIsStored) {
    // Stored counts not read yet in this run are read first.
    engine::PlayerPrefs::SetString(CategoryAnalayticsData::categoryAnalyticsDataKey,
                                   R"({"allCategoriesAnalyticsData":[{"sceneOpened":3,"sceneName":"A"},)"
                                   R"({"sceneOpened":1,"sceneName":"B"},{"sceneOpened":2,"sceneName":"C"}]})");
    auto* counts = CategoryAnalayticsData::Instance();
    // Sorted by falling count, 3, 1, 2 becomes A 3, C 2, B 1, so the lowest is the last entry.
    EXPECT_EQ(counts->GetLowestUsedCategory(), "B");
    // The query reorders the list in memory; storing it makes that order visible in the string.
    counts->ParseToPlayerPrefs();
    EXPECT_EQ(Stored(), R"({"allCategoriesAnalyticsData":[{"sceneOpened":3,"sceneName":"A"},)"
                        R"({"sceneOpened":2,"sceneName":"C"},{"sceneOpened":1,"sceneName":"B"}]})");
}

TEST_F(CategoryAnalayticsDataTest, WithNothingCountedThereIsNoLowestUsedCategory) {
    EXPECT_EQ(CategoryAnalayticsData::Instance()->GetLowestUsedCategory(), "");
    engine::PlayerPrefs::SetString(CategoryAnalayticsData::categoryAnalyticsDataKey,
                                   R"({"allCategoriesAnalyticsData":[]})");
    auto* counts = CategoryAnalayticsData::Instance();
    // The counter was already used above, so the list stored since then has to be read in
    // explicitly.
    counts->ParseFromPlayerPrefs();
    EXPECT_EQ(counts->GetLowestUsedCategory(), "");
}

}  // namespace
