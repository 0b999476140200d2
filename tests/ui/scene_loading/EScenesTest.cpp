/*
 * Holds the scene numbers, the scene names and the built-in scene table to one another, so that a
 * renumbered, renamed or unlisted scene fails. The description of an enumerator is the link: it is
 * the key that finds a table record and the scene name that record must carry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/extensions/EnumeratorExtensions.h"
#include "ui/scene_loading/EScenes.h"
#include "ui/scene_loading/UISceneLoaderData.h"

namespace {

TEST(EScenesTest, NumbersAndSceneNamesAreTheFixedOnes) {
    struct Case {
        int number;
        EScenes scene;
        const char* sceneName;
    };
    // The values whose scene name differs from the enumerator, and the ends of the range.
    const Case cases[] = {
        {0, EScenes::PreSplash, "PreSplash"},
        {2, EScenes::MainMenu, "MainMenu"},
        {4, EScenes::Story, "Story"},
        {10, EScenes::LearningWheel, "LearningWheelActivity"},
        {11, EScenes::ShadowMatch, "ShadowMatchActivity"},
        {12, EScenes::InteractiveRhyme, "InteractiveRhymeGallery"},
        {13, EScenes::TracingActivity, "TracingMain"},
        {17, EScenes::FeedAnimal, "AnimalFeed"},
        {33, EScenes::PBPMain, "PBPMain"},
        {42, EScenes::BalloonPop, "BalloonPop"},
    };
    for (const auto& c : cases) {
        // The numbers are written out as literals, so inserting or reordering enumerators without
        // fixed values is caught.
        EXPECT_EQ(static_cast<int>(c.scene), c.number) << c.sceneName;
        EXPECT_EQ(EnumeratorExtensions::GetDescription(c.scene), c.sceneName);
    }
}

// The numbers run from 0 to 42, which makes 43 places; with 3 left out, 42 scenes remain.
TEST(EScenesTest, FortyTwoScenesWithValueThreeUnassignedAndDistinctNames) {
    const auto values = EnumeratorExtensions::GetValues<EScenes>();
    EXPECT_EQ(values.size(), 42u);
    EXPECT_FALSE(EnumEntries<EScenes>::ByNumber(3).has_value());
    // A set drops duplicates, so a size of 42 proves that no two scenes share a name.
    std::set<std::string> names;
    for (EScenes scene : values) names.insert(EnumeratorExtensions::GetDescription(scene));
    EXPECT_EQ(names.size(), 42u);
}

TEST(EScenesTest, TheSceneTableHasOneRecordPerSceneLoadingThatScene) {
    const auto& table = UISceneLoaderData::BuiltIn();
    EXPECT_EQ(table.sceneDetails.size(), 42u);
    for (EScenes scene : EnumeratorExtensions::GetValues<EScenes>()) {
        const std::string name = EnumeratorExtensions::GetDescription(scene);
        auto record = table.GetSceneData(name);
        // Stops here when the record is missing, because the next line dereferences it.
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->sceneName, name);
    }
    // The start-up road and the main menu load directly.
    for (const char* direct : {"PreSplash", "Splash", "MainMenu"})
        EXPECT_FALSE(table.GetSceneData(direct)->isAddressable);
    EXPECT_FALSE(table.GetSceneData("NoSuchScene"));
}

TEST(EScenesTest, TheFirstMatchingRecordWins) {
    UISceneLoaderData table;
    // Both records answer to "Quiz" and differ in their scene name, so the result tells which one
    // was picked.
    table.sceneDetails = {{"Quiz", {"QuizA", "a", true}}, {"Quiz", {"QuizB", "b", false}}};
    EXPECT_EQ(table.GetSceneData("Quiz")->sceneName, "QuizA");
}

}  // namespace
