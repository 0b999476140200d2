/*
 * Edits a small localization catalogue in which position i of each binding array belongs to
 * Languages[i]. Each test works on its own fresh copy and compares whole arrays, so a missing,
 * surplus or misplaced column fails.
 */
#include "foundation/localization/LocalizationDataExtensions.h"

#include <gtest/gtest.h>

namespace {

using Columns = std::vector<std::string>;

// The English audio entry is empty but still holds index 0, which keeps the Spanish address at
// index 1.
GameData::LocalizationData TwoLanguages() {
    GameData::LocalizationData data;
    data.Languages = {"English", "Spanish"};
    data.LocalizationTextBindings["Hello"] = {"Hello", "Hola"};
    data.LocalizationAudioBindings["Hello"] = {"", "https://cdn.test/es/hello.mp3"};
    return data;
}

TEST(LocalizationDataExtensionsTest, AddingALanguageGrowsEveryArrayWithAnEmptyColumn) {
    auto data = TwoLanguages();
    LocalizationDataExtensions::AddLanguage(data, "French");
    EXPECT_EQ(data.Languages, (Columns{"English", "Spanish", "French"}));
    EXPECT_EQ(data.LocalizationTextBindings["Hello"], (Columns{"Hello", "Hola", ""}));
    EXPECT_EQ(data.LocalizationAudioBindings["Hello"], (Columns{"", "https://cdn.test/es/hello.mp3", ""}));
}

TEST(LocalizationDataExtensionsTest, RemovingALanguageDropsItsColumnEverywhere) {
    auto data = TwoLanguages();
    // English is the first column, so the Spanish entries have to move from index 1 to index 0 to
    // stay in step with Languages.
    LocalizationDataExtensions::RemoveLanguage(data, "English");
    EXPECT_EQ(data.Languages, (Columns{"Spanish"}));
    EXPECT_EQ(data.LocalizationTextBindings["Hello"], (Columns{"Hola"}));
    EXPECT_EQ(data.LocalizationAudioBindings["Hello"], (Columns{"https://cdn.test/es/hello.mp3"}));
    LocalizationDataExtensions::RemoveLanguage(data, "Klingon");
    EXPECT_EQ(data.Languages, (Columns{"Spanish"}));
}

TEST(LocalizationDataExtensionsTest, BindingsAddNewTagsAtFullLengthAndSetOneColumn) {
    auto data = TwoLanguages();
    // Bye is a new tag: its array gets both columns and index 0 stays empty. Hello exists already,
    // so the next call replaces index 0 and keeps Hola.
    LocalizationDataExtensions::AddTextBinding(data, "Spanish", "Bye", "Adiós");
    LocalizationDataExtensions::AddTextBinding(data, "English", "Hello", "Hi");
    LocalizationDataExtensions::AddAudioBinding(data, "Spanish", "Bye", "https://cdn.test/es/bye.mp3");
    EXPECT_EQ(data.LocalizationTextBindings["Bye"], (Columns{"", "Adiós"}));
    EXPECT_EQ(data.LocalizationTextBindings["Hello"], (Columns{"Hi", "Hola"}));
    EXPECT_EQ(data.LocalizationAudioBindings["Bye"], (Columns{"", "https://cdn.test/es/bye.mp3"}));
    // A language the catalogue does not list adds nothing.
    LocalizationDataExtensions::AddTextBinding(data, "French", "Cat", "Chat");
    // Looked up with contains, since operator[] would insert the missing tag itself.
    EXPECT_FALSE(data.LocalizationTextBindings.contains("Cat"));
}

}  // namespace
