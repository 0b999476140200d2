/*
 * Runs LocalizedText components on engine labels against a catalogue cached on disk. Enabling a
 * component shows the catalogue entry for the label's tag in the current language, or the designed
 * default when the catalogue lacks that tag or language. Later language changes reach enabled
 * texts through ConfigManager::OnLocalizationTextLoaded, so a test sets CurrentLanguage and then
 * invokes that event. The catalogue is read once, at the first use, so CacheCatalogue has to run
 * before the first MakeText.
 */
#include "foundation/localization/LocalizedText.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FoundationTest.h"
#include "engine/core/GameObject.h"
#include "foundation/cache/FileManager.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/state/LocalDataManager.h"

namespace {

constexpr const char* kCatalogueUrl = "https://cdn.test/texts/Localization.json";
constexpr const char* kCatalogue = R"({"Languages": ["English", "Spanish"],
    "LocalizationTextBindings": {"Hello": ["Hello", "Hola"], "Blank": ["", ""]},
    "LocalizationAudioBindings": {}})";

class LocalizedTextTest : public testsupport::FoundationTest {
protected:
    LocalSaveData& Save() { return LocalDataManager::Instance()->SaveData(); }

    // Puts the catalogue into the download cache where the main configuration says it is.
    void CacheCatalogue(const char* catalogue = kCatalogue) {
        Save().MainConfigData.LocalizationUrl = kCatalogueUrl;
        const auto path = FileManager::GetFilePath(kCatalogueUrl);
        std::filesystem::create_directories(path.parent_path());
        // A failed assertion returns from this helper only: the test is marked as failed, but its
        // remaining lines still run.
        ASSERT_TRUE(Utilities::SaveJson(catalogue, path.stem().string(), FileManager::DataSaveType, path.parent_path(),
                                        path.extension().string()));
    }
    // A scene text with its designed text, enabled at once.
    engine::Text* MakeText(const std::string& designed, LocalizedText** localized = nullptr) {
        auto* object = engine::GameObject::Create("Label");
        auto* text = object->AddComponent<engine::Text>();
        // The text has to be on the label before the component is added, because the tests expect
        // the tag and the shown text right after this call, without stepping a frame.
        text->SetText(designed);
        auto* component = object->AddComponent<LocalizedText>();
        if (localized) *localized = component;
        return text;
    }
};

TEST_F(LocalizedTextTest, DesignedTextsWithoutACatalogueShowTheirDefaults) {
    struct Case {
        const char* designed;
        const char* tag;
        const char* shown;
    };
    // The tag ends at the first colon and the default at the next one, so T:Hi:There gives tag T
    // and shows Hi. Without a colon the tag is empty and the whole text is shown.
    constexpr Case kCases[] = {
        {"T:Hello", "T", "Hello"}, {"T:Hi:There", "T", "Hi"}, {"NoColon", "", "NoColon"}, {"", "", ""},
        {":Only", "", "Only"},
    };
    for (const auto& c : kCases) {
        LocalizedText* localized = nullptr;
        auto* text = MakeText(c.designed, &localized);
        EXPECT_EQ(localized->TextTag, c.tag) << c.designed;
        EXPECT_EQ(text->GetText(), c.shown) << c.designed;
        EXPECT_FALSE(text->RaycastTarget()) << c.designed;
    }
}

TEST_F(LocalizedTextTest, ACachedCatalogueGivesTheCurrentLanguagesText) {
    CacheCatalogue();
    Save().CurrentLanguage = "Spanish";
    EXPECT_EQ(MakeText("Hello:Hi there")->GetText(), "Hola");
    EXPECT_EQ(MakeText("Blank:Default")->GetText(), "");  // an empty entry is still the catalogue's text
    EXPECT_EQ(MakeText("Unknown:Default")->GetText(), "Default");
    EXPECT_EQ(LocalizedText::GetLocalizedText("Hello"), "Hola");
    // A missing tag gives nullopt, which a caller can tell from an entry that exists but is empty.
    EXPECT_EQ(LocalizedText::GetLocalizedText("Unknown"), std::nullopt);
}

TEST_F(LocalizedTextTest, ALanguageTheCatalogueDoesNotListFallsBackEverywhere) {
    CacheCatalogue();
    Save().CurrentLanguage = "spanish";  // the comparison is exact
    EXPECT_EQ(MakeText("Hello:Hi there")->GetText(), "Hi there");
    EXPECT_EQ(LocalizedText::GetLocalizedText("Hello"), std::nullopt);
}

TEST_F(LocalizedTextTest, EnabledTextsFollowALanguageChangeOnTheEvent) {
    CacheCatalogue();
    auto* shown = MakeText("Hello:Hi there");
    LocalizedText* localizedHidden = nullptr;
    auto* hidden = MakeText("Hello:Hi there", &localizedHidden);
    // No language has been chosen yet, and the English column is shown.
    EXPECT_EQ(shown->GetText(), "Hello");
    localizedHidden->SetEnabled(false);
    Save().CurrentLanguage = "Spanish";
    ConfigManager::OnLocalizationTextLoaded.Invoke();
    EXPECT_EQ(shown->GetText(), "Hola");
    EXPECT_EQ(hidden->GetText(), "Hello");  // a disabled text does not follow
    // Only the enabled text still listens; disabling took the other one off the event.
    EXPECT_EQ(ConfigManager::OnLocalizationTextLoaded.Count(), 1u);
}

TEST_F(LocalizedTextTest, ReEnablingAfterACatalogueTextKeepsItsTagAndDefault) {
    CacheCatalogue();
    LocalizedText* localized = nullptr;
    auto* text = MakeText("Hello:Hi there", &localized);
    // The label now shows Hello, which has no colon. If enabling parsed it again as a designed
    // text, the tag would become empty and the default would be lost.
    localized->SetEnabled(false);
    localized->SetEnabled(true);
    EXPECT_EQ(localized->TextTag, "Hello");
    Save().CurrentLanguage = "Spanish";
    ConfigManager::OnLocalizationTextLoaded.Invoke();
    EXPECT_EQ(text->GetText(), "Hola");
    localized->SetEnabled(false);
    localized->SetEnabled(true);
    // The catalogue has no German column, so this shows that the default Hi there also outlived
    // both rounds of disabling and enabling.
    Save().CurrentLanguage = "German";
    ConfigManager::OnLocalizationTextLoaded.Invoke();
    EXPECT_EQ(text->GetText(), "Hi there");
}

TEST_F(LocalizedTextTest, ALanguageWithoutAColumnShowsTheDefaultNotTheFormerLanguage) {
    // The language list offers English even when the catalogue has no English column.
    CacheCatalogue(R"({"Languages": ["Spanish"], "LocalizationTextBindings": {"Hello": ["Hola"]},
        "LocalizationAudioBindings": {}})");
    Save().CurrentLanguage = "Spanish";
    auto* text = MakeText("Hello:Hi there");
    auto* plain = MakeText("Plain");
    EXPECT_EQ(text->GetText(), "Hola");
    Save().CurrentLanguage = "English";
    ConfigManager::OnLocalizationTextLoaded.Invoke();
    // Hola has to go even though no new catalogue text replaces it.
    EXPECT_EQ(text->GetText(), "Hi there");
    EXPECT_EQ(plain->GetText(), "Plain");
    // A text the app set on the label itself is left alone.
    text->SetText("Set by the app");
    ConfigManager::OnLocalizationTextLoaded.Invoke();
    EXPECT_EQ(text->GetText(), "Set by the app");
}

TEST_F(LocalizedTextTest, TheCatalogueIsReadOncePerRun) {
    // This first use finds no file, and the empty result is kept for the rest of the run.
    EXPECT_EQ(MakeText("Hello:Hi there")->GetText(), "Hi there");
    CacheCatalogue();  // arrives after the first use
    EXPECT_EQ(MakeText("Hello:Hi there")->GetText(), "Hi there");
    EXPECT_TRUE(LocalizedText::Data().Languages.empty());
}

}  // namespace
