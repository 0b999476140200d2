/*
 * Loads placeholder scenes made by ActivityScene::Build through the scene registry, steps the
 * world a few frames and then looks up what was built. One test presses the back button through
 * its click event, one taps it with the pointer, and one compares the picture and words shown with
 * the saved language. Each test registers the scenes it loads before asking the scene manager for
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "activity_framework/ActivityScene.h"
#include "activity_framework/overlay/CommonPopupController.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "LogCapture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/cache/FileManager.h"
#include "foundation/state/LocalDataManager.h"
#include "foundation/utilities/Utilities.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using ActivitySceneTest = testsupport::FoundationTest;

TEST_F(ActivitySceneTest, TheSceneHoldsTheSeamsAndBackGoesToTheMainMenu) {
    engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
    engine::SceneRegistry::Register("MainMenu", [] {});
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("BakeryMain");
    Step(2);
    ASSERT_NE(com::Merrowin::Core::GameController::Instance(), nullptr);
    EXPECT_EQ(com::Merrowin::Core::GameController::Instance()->phases.size(), 1u);
    EXPECT_NE(CommonPopupController::Instance(), nullptr);
    EXPECT_NE(TutorialController::Instance(), nullptr);
    auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->backButton);
    // Invoking the click event directly leaves the pointer and hit testing out of this test; the
    // double-tap test below covers the real tap.
    hud->backButton->GetComponent<engine::Button>()->OnClick().Invoke();
    Step(60);  // an asynchronous load
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
}

TEST_F(ActivitySceneTest, ADoubleTapOnBackLoadsTheMainMenuOnce) {
    int menuBuilds = 0;
    engine::SceneRegistry::Register("BakeryMain", [] { ActivityScene::Build("BakeryMain"); });
    // Counting the builds is what tells one load from two, since the active scene's name would be
    // "MainMenu" in both cases.
    engine::SceneRegistry::Register("MainMenu", [&menuBuilds] { ++menuBuilds; });
    world.Service<engine::EventSystem>();
    auto& scenes = world.Service<engine::SceneManager>();
    scenes.LoadScene("BakeryMain");
    Step(3);
    ASSERT_NE(engine::GameObject::Find("BackButton"), nullptr);
    Tap(*engine::GameObject::Find("BackButton"));
    // The load ends the frame of the tap, so a second tap finds no game left to leave.
    if (engine::GameObject* again = engine::GameObject::Find("BackButton")) Tap(*again);
    Step(60);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(menuBuilds, 1);
}

TEST_F(ActivitySceneTest, APlaceholderSaysComingSoonInTheChildsLanguageUnderThePictureThatLedThere) {
    constexpr const char* kUrl = "https://cdn.test/texts/Localization.json";
    LocalSaveData& save = LocalDataManager::Instance()->SaveData();
    save.MainConfigData.LocalizationUrl = kUrl;
    // The texts are saved under the path FileManager derives from the URL, so the localization
    // finds them as an already stored file.
    const auto path = FileManager::GetFilePath(kUrl);
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(Utilities::SaveJson(
        R"({"Languages": ["English", "Spanish"], "LocalizationTextBindings": {"ComingSoon": ["Coming soon", "Próximamente"]}})",
        path.stem().string(), FileManager::DataSaveType, path.parent_path(), path.extension().string()));
    constexpr const char* kCake = "\xF0\x9F\x8E\x82";
    ActivityScene::SetLook("BakeryMain", {.emoji = kCake});
    // The second call must change nothing: the BakeryMain case below still expects kCake.
    ActivityScene::SetLook("BakeryMain", {.emoji = "\xF0\x9F\x90\x84"});  // the first look stays
    // The lambda keeps a copy of the pointer, which stays valid because the names are string
    // literals.
    for (const char* name : {"BakeryMain", "FarmAnimals"})
        engine::SceneRegistry::Register(name, [name] { ActivityScene::Build(name); });
    engine::Log::SetRunReportEnabled(true);
    testsupport::LogCapture log;
    struct Case {
        const char* scene;
        const char* language;
        const char* picture;
        const char* words;
    };
    // The bindings list their words in the order of Languages, so Spanish, the second language,
    // gives the second entry. FarmAnimals was given no look and must fall back to the default
    // emoji of an empty Look.
    for (const Case& c : {Case{"BakeryMain", "Spanish", kCake, "Próximamente"},
                          Case{"FarmAnimals", "English", ActivityScene::Look{}.emoji, "Coming soon"}}) {
        SCOPED_TRACE(c.scene);
        // The language has to be saved before the load, because the words are made into a picture
        // while the scene is built.
        save.CurrentLanguage = c.language;
        log.Clear();
        world.Service<engine::SceneManager>().LoadScene(c.scene);
        Step(2);
        engine::GameObject* picture = engine::GameObject::Find("PlayPhase");
        engine::GameObject* words = engine::GameObject::Find("ComingSoon");
        ASSERT_TRUE(picture && words);
        // A sprite made from an emoji or a text carries it as its name, so the name shows what was
        // drawn.
        EXPECT_EQ(picture->GetComponent<engine::Image>()->GetSprite()->Name(), c.picture);
        EXPECT_EQ(words->GetComponent<engine::Image>()->GetSprite()->Name(), c.words);
        EXPECT_TRUE(log.Contains(std::string("[placeholder] ") + c.scene));
    }
    // The switch is static and would stay on for the tests that follow.
    engine::Log::SetRunReportEnabled(false);
}

}  // namespace
