/*
 * Loads the whole main menu scene and checks how the category hub is reached from the wheel and
 * left again, in both editions and on both screen shapes. The fixture registers the menu, the hub
 * and parental lock templates and empty target scenes; a test then picks an edition, places the
 * back-key listeners if it needs them and calls EnterMenu. The back key has two listeners, the
 * wheel's and the hub's, and the tests count the "[gate] shown" log lines to prove that one press
 * is answered by just one of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/category_hub/AutoScrolling.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "main_menu/category_hub/CategoryHubEntry.h"
#include "main_menu/category_hub/CategoryHubTemplate.h"
#include "main_menu/category_hub/CategoryPanel.h"
#include "main_menu/category_hub/MainPanel.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/pages/GameInitializer.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using engine::GameObject;
using Kestrelwood::Common::GameInitializer;

// The whole menu scene of either edition, with the hub's games and the wheel's categories as empty scenes.
class CategoryHubEntryTest : public testsupport::FoundationTest {
public:
    CategoryHubEntryTest() {
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::EventSystem>();
        AddressableManager::InstallSceneLoadedStep();
        engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
        for (const auto& [key, scene] : FerrisWheelController::Menuitems)
            engine::SceneRegistry::Register(EnumeratorExtensions::GetDescription(scene), [] {});
        // The hub's games need registered scenes so that a tap on one can finish its load; their
        // content is not looked at.
        for (const auto& b : CategoryHubData::kButtons) engine::SceneRegistry::Register(b.scene, [] {});
        engine::TemplateRegistry::Register(CategoryHubTemplate::kTemplatePath, &CategoryHubTemplate::Build);
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
        // Merrowin is the default because it is the edition with a hub button; a test for the
        // other one calls UseEdition again before EnterMenu.
        UseEdition(true);
    }
    ~CategoryHubEntryTest() override {
        engine::Log::SetRunReportEnabled(false);
        // The flag is static and would otherwise tell the next test that the hub's entry slide has
        // already played.
        MerrowinGameConstants::AUTOSCROLLISDONE = false;
        // Done in the destructor's body, while log still exists, since members are destroyed after
        // the body ends.
        world.Shutdown();
    }
    // The edition is held in three places, the application's package id, PackageName and
    // IsHopscape, and they have to agree.
    void UseEdition(bool merrowin) {
        const char* package =
            merrowin ? MerrowinGameConstants::MERROWIN_BUNDLE_ID : MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
        world.Service<engine::Application>().SetPackageId(package);
        TheAllMotherOfInit::PackageName = package;
        LocalDataManager::Instance()->IsHopscape = merrowin;
    }
    // Both back-key listeners of the app, in either order of creation (the order they hear the key in).
    static void PlaceBackKeyListeners(bool wheelsFirst) {
        auto service = [] {
            engine::Object::DontDestroyOnLoad(GameObject::Create("Input")->AddComponent<HardwareInputManager>());
        };
        if (wheelsFirst) service();
        GameInitializer::PlaceOnce();
        if (!wheelsFirst) service();
    }
    void EnterMenu() {
        // The same hub game is named as the previous scene on each entry, yet a first entry must
        // still show the wheel. The hub is expected to open by itself only after a game was really
        // started from it.
        UISceneLoader::Instance()->PreviousSceneName = "BakeryMain";
        scenes.LoadScene(MainMenuScene::kName);
        Step(2);
    }
    static GameObject* HubButton() { return GameObject::Find(CategoryHubEntry::kButtonName); }
    // The search includes inactive objects, so a closed hub is found too. Null means that the menu
    // was built without a hub, which is not the same as HubOpen() being false.
    static GameObject* Hub() {
        auto* main = GameObject::FindObjectOfType<MainPanel>(true);
        return main ? main->GetTransform()->Parent()->GetGameObject() : nullptr;
    }
    static bool HubOpen() {
        auto* main = GameObject::FindObjectOfType<MainPanel>();
        return main && main->IsActive();
    }
    // The ASSERT ends this helper and not the calling test, so a test goes on after a missing
    // button, with the failure recorded under the button's name.
    void Tap(const char* name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        WorldTest::Tap(*object);
    }
    std::optional<engine::Rect> OnScreen(const GameObject& object) {
        return world.Service<engine::ObjectScreenLocator>().ScreenRect(object);
    }
    // Counts lines equal to the whole text, not lines that merely contain it.
    long Count(const std::string& line) const { return std::count(log.Lines().begin(), log.Lines().end(), line); }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
};

TEST_F(CategoryHubEntryTest, TheWheelIsTheFirstScreenAndOnlyMerrowinHasTheHubButton) {
    PlaceBackKeyListeners(true);
    for (bool merrowin : {true, false}) {
        SCOPED_TRACE(merrowin ? "Merrowin" : "Mossy Pip");
        // Set before the menu loads, as the hub and its button are made or left out while the
        // scene is built.
        UseEdition(merrowin);
        EnterMenu();
        ASSERT_NE(FerrisWheelController::Instance(), nullptr);
        EXPECT_FALSE(HubOpen());
        EXPECT_TRUE(GameInitializer::IsMainmenu);
        EXPECT_EQ(HubButton() != nullptr, merrowin);
        EXPECT_EQ(Hub() != nullptr, merrowin);
        if (merrowin) {
            EXPECT_FALSE(Hub()->ActiveSelf());
        }
        // The closed hub leaves the back key to the wheel, which asks to quit.
        log.Clear();
        PressKey("escape");
        Step(5);
        EXPECT_EQ(Count("[gate] shown"), 1);
        // Closes the gate so that the next edition starts without it on the screen.
        ParentalLockSystem::Instance()->ClosePanel();
        Step(5);
    }
}

TEST_F(CategoryHubEntryTest, TheHubButtonIsFingerSizedAndClearOfTheCabinsBellAndSettingsOnBothScreens) {
    for (engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{720, 1280}}) {
        SCOPED_TRACE(size.x);
        world.Service<engine::Screen>().SetResolution(int(size.x), int(size.y));
        EnterMenu();
        ASSERT_NE(HubButton(), nullptr);
        // Round the wheel's whole turn: a cabin on any seat stays off the button.
        for (int step = 0; step < 6; ++step) {
            // Six steps of 10 s cover 60 s of turning, and the cabins are measured again after
            // each.
            Seconds(10.0);
            const auto button = OnScreen(*HubButton());
            ASSERT_TRUE(button);
            EXPECT_GE(std::min(button->width, button->height), 96.0f);
            EXPECT_TRUE(button->x >= 0 && button->y >= 0 && button->XMax() <= size.x && button->YMax() <= size.y);
            for (auto* cabin : GameObject::FindObjectsOfType<FerrisCabin>()) {
                const auto rect = OnScreen(*cabin->GetGameObject());
                // A cabin with no rectangle on the screen cannot cover the button, so it is passed
                // over.
                if (rect) {
                    EXPECT_FALSE(rect->Overlaps(*button)) << cabin->GetGameObject()->Name();
                }
            }
            for (const char* name : {"NotificationButton", "OptionsSliderButton"}) {
                GameObject* other = GameObject::Find(name);
                ASSERT_NE(other, nullptr) << name;
                const auto rect = OnScreen(*other);
                if (rect) {
                    EXPECT_FALSE(rect->Overlaps(*button)) << name;
                }
            }
        }
    }
}

TEST_F(CategoryHubEntryTest, TheButtonOpensTheMainPageWithTheEntrySlideAndTheBackKeyReturnsToTheWheel) {
    for (bool wheelsFirst : {true, false}) {
        SCOPED_TRACE(wheelsFirst ? "the wheel hears the key first" : "the hub hears the key first");
        // The slide plays once until this flag is reset; without the reset the second pass would
        // find the row already in place.
        MerrowinGameConstants::AUTOSCROLLISDONE = false;
        PlaceBackKeyListeners(wheelsFirst);
        EnterMenu();
        Tap(CategoryHubEntry::kButtonName);
        Step();
        ASSERT_TRUE(HubOpen());
        EXPECT_FALSE(GameInitializer::IsMainmenu);
        engine::GameObject* row = AutoScrolling::sp ? AutoScrolling::sp->scrollView.Get() : nullptr;
        ASSERT_NE(row, nullptr);
        EXPECT_LT(row->GetTransform()->LocalPosition().x, -1000.0f) << "the row starts off the screen";
        // A little longer than the slide itself, so the row has reached its resting x of 0.
        Seconds(AutoScrolling::kSlideSeconds + 0.1);
        EXPECT_FLOAT_EQ(row->GetTransform()->LocalPosition().x, 0.0f);

        // Opens a category page first, so the back key is tried from inside the hub and has to
        // lead straight to the wheel.
        Tap("FoodTile");
        Step();
        const int loads = scenes.LoadCount();
        PressKey("escape");
        // Waits for the load count to rise, because the hub lives in the menu scene and the active
        // scene's name is the same before and after.
        ASSERT_TRUE(StepUntil([&] { return scenes.LoadCount() > loads && FerrisWheelController::Instance(); }, 120));
        Step(10);
        EXPECT_EQ(scenes.ActiveSceneName(), MainMenuScene::kName);
        EXPECT_FALSE(HubOpen());
        EXPECT_TRUE(GameInitializer::IsMainmenu);
        EXPECT_NE(HubButton(), nullptr);
        EXPECT_EQ(Count("[gate] shown"), 0) << "one back key leaves the hub and does not also ask to quit";
        // On the wheel the back key asks to quit again.
        PressKey("escape");
        Step(5);
        EXPECT_EQ(Count("[gate] shown"), 1);
        ParentalLockSystem::Instance()->ClosePanel();
        Step(5);
        // The gate was shown once in this pass, and the next one expects to start from a count of
        // 0.
        log.Clear();
    }
}

TEST_F(CategoryHubEntryTest, BackFromAHubGameTheMenuOpensAtTheHubsMainPageWithoutTheSlide) {
    EnterMenu();
    Tap(CategoryHubEntry::kButtonName);
    Step();
    Tap("FoodTile");
    Step();
    Tap("Bakery");
    // The game must really have opened before the menu is entered again, since that visit is what
    // brings the hub back.
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "BakeryMain"; }, 120));
    EnterMenu();
    ASSERT_TRUE(HubOpen());
    for (auto* page : GameObject::FindObjectsOfType<CategoryPanel>())
        EXPECT_FALSE(page->IsActive()) << "only the main page";
    // Read right after entering, with no time given for a slide, so an x of 0 means that the row
    // was placed there directly.
    EXPECT_FLOAT_EQ(AutoScrolling::sp->scrollView->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_FALSE(GameInitializer::IsMainmenu);
}

TEST_F(CategoryHubEntryTest, WithoutTheHubTemplateTheMenuIsTheWheelWithOneLine) {
    // Undoes the fixture's registration before the menu is built; the next test's constructor
    // registers the template again.
    engine::TemplateRegistry::Unregister(CategoryHubTemplate::kTemplatePath);
    EnterMenu();
    EXPECT_NE(FerrisWheelController::Instance(), nullptr);
    EXPECT_EQ(HubButton(), nullptr);
    // Looks for part of the line, so the rest of its wording may change, but it must be logged
    // exactly once.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("no hub template") != std::string::npos; }),
              1);
}

}  // namespace
