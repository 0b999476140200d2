/*
 * Drives the activity selection screen through scene loads and checks its tiles, layout,
 * scrolling, back handling, captions, badges and rewarded-ad marks. A test first sets up what the
 * screen reads while it is built, such as edition, screen size, language or ad map, and then calls
 * Enter, which records the scene the player came from and loads the screen. From there it moves
 * time on with Step and Seconds, taps a tile or goes back, and reads the outcome from the live
 * manager, the active scene's name, the load count and the captured log. Edition, saved record and
 * previous scene name sit outside the screen, so a loop over cases has to set them again before
 * each load.
 */
#include "main_menu/activity_selection/ActivitySelectionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/cache/FileManager.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/utilities/Utilities.h"
#include "main_menu/activity_selection/ActivityCabin.h"
#include "main_menu/activity_selection/ActivitySelectionData.h"
#include "main_menu/activity_selection/ActivitySelectionScene.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "tests/services/ads/AdsFixture.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using engine::GameObject;
using Data = ActivitySelectionData;

// The selection screen opened as the app opens it, with the ads facade, the scripted ads network and the
// rewarded-ad map at hand for the tests that place them. "Words" has no scene, as an activity not in the
// app would have none.
class ActivitySelectionTest : public servicestest::AdsFixture {
public:
    static constexpr const char* kMissing = "Words";

    ActivitySelectionTest() {
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::EventSystem>();
        engine::SceneRegistry::Register(ActivitySelectionScene::kName, &ActivitySelectionScene::Build);
        engine::SceneRegistry::Register("MainMenu", [] {});
        // Each scene is registered under the description of its enum value, the same text the
        // tests compare with ActiveSceneName() and look tiles up by. An empty builder is enough,
        // because the tests look at nothing inside the opened scene.
        for (const auto& entry : Data::kMerrowin) {
            // Wrapping the caption in std::string makes this a comparison of text; two plain
            // character pointers would be compared by address.
            if (std::string(entry.caption) != kMissing)
                engine::SceneRegistry::Register(EnumeratorExtensions::GetDescription(entry.scene), [] {});
        }
    }
    // OnBack and the run report switch are static, so a handler or setting left by one test would
    // still be there for the next.
    ~ActivitySelectionTest() override {
        HardwareInputManager::OnBack.Clear();
        engine::Log::SetRunReportEnabled(false);
    }

    // The previous scene's name must be set before the load, since the screen chooses its entry by
    // it: "MainMenu" scrolls the row in from the far end, while "AnimalFeed" puts the row back
    // where it was left, with the back button live. The two frames give the load time to run
    // before a test asks for the manager.
    void Enter(const std::string& from) {
        UISceneLoader::Instance()->PreviousSceneName = from;
        scenes.LoadScene(ActivitySelectionScene::kName);
        Step(2);
    }
    // Looked up on each call, because every Enter builds the screen anew and a pointer kept from
    // before would belong to the earlier one.
    ActivitySelectionManager* Manager() { return ActivitySelectionManager::instance.Get(); }
    // The tiles from left to right.
    std::vector<ActivityCabin*> Row() {
        // The order of Cabins is not relied on. The sibling index gives the order in the layout,
        // which assumes that the tiles share one parent.
        std::vector<ActivityCabin*> row;
        for (const auto& tile : Manager()->Cabins) row.push_back(tile.Get());
        std::sort(row.begin(), row.end(), [](ActivityCabin* a, ActivityCabin* b) {
            return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
        });
        return row;
    }
    // Matches the caption as shown, so the text to pass depends on the current language. Gives
    // null when no tile has it, and the leftmost tile if several do.
    ActivityCabin* Tile(const std::string& caption) {
        for (auto* tile : Row()) {
            if (tile->Caption() == caption) return tile;
        }
        return nullptr;
    }
    // 0 is the near end, where the row comes to rest, and 1 is the far end, where it starts when
    // entered from the menu.
    float Position() { return Manager()->scrollRect->HorizontalNormalizedPosition(); }
    bool BackLive() { return Manager()->backButton->IsInteractable(); }
    bool LogoShown() { return Manager()->logoObj->ActiveSelf(); }
    // A map whose "Activity" category marks the given positions, as the remote file would.
    void PlaceMap(const std::string& category, const std::vector<bool>& marks) {
        NewRemoteServices::ENABLE_REWARD_AD = true;
        map = GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
        // The map is made before the screen is loaded and has to outlive that load, or the tiles
        // would find no marks.
        engine::Object::DontDestroyOnLoad(map->GetGameObject());
        // A frame passes before the data is assigned, so whatever the component does on its first
        // frame comes before the test's list and not after it.
        Step();
        RewardAdJsonController::CategoryData data;
        data.name = category;
        // The place in the vector is what pairs a mark with a tile's RewardAdIndex: {false, true}
        // leaves tile 0 plain and marks tile 1.
        for (bool mark : marks) data.sub_categories.push_back(RewardAdJsonController::SubCategoryData{"", mark});
        map->categoriesList = {data};
    }
    // Goes through Row, so the captions come out from left to right and an expected list has to be
    // written in that order.
    std::vector<std::string> MarkedCaptions() {
        std::vector<std::string> marked;
        for (auto* tile : Row()) {
            if (tile->AdIcon->ActiveSelf()) marked.push_back(tile->Caption());
        }
        return marked;
    }
    // The 2 s tap guard and a little.
    void WaitForTheTapGuard() { Seconds(2.1); }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
    // Null until PlaceMap runs. Each call to PlaceMap makes a new object and overwrites this
    // pointer, so a test that calls it again destroys the earlier map first.
    RewardAdJsonController* map = nullptr;
};

TEST_F(ActivitySelectionTest, EachEditionShowsItsOwnListInIndexOrderAndEachTileIsNamedAfterItsScene) {
    struct Case {
        const char* package;
        bool hopscape;
        std::span<const Data::Entry> list;
    };
    // Package name and IsHopscape are set as a pair: true goes with the Merrowin package and false
    // with the Mossy Pip one.
    for (const Case& c : {Case{MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, Data::kMerrowin},
                          Case{MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, Data::kMossyPip}}) {
        SCOPED_TRACE(c.package);
        TheAllMotherOfInit::PackageName = c.package;
        LocalDataManager::Instance()->IsHopscape = c.hopscape;
        Enter("MainMenu");
        const auto row = Row();
        // An ASSERT and not an EXPECT, because the loop uses the same index for both lists and a
        // longer row would read past the end of the expected one.
        ASSERT_EQ(row.size(), c.list.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(row[i]->Caption(), c.list[i].caption);
            EXPECT_EQ(row[i]->RewardAdIndex, static_cast<int>(i));
            const std::string scene = EnumeratorExtensions::GetDescription(c.list[i].scene);
            EXPECT_EQ(row[i]->GetGameObject()->Name(), scene) << "scripts tap a tile by its scene's name";
        }
    }
}

// Landscape keeps one row; a portrait screen stacks the tiles two high and still scrolls sideways. Either way
// each tile on the screen is whole, big enough for a small finger and clear of the title, the back button and
// its neighbours, and the list runs down each column before the next.
TEST_F(ActivitySelectionTest, EachOrientationLaysTheTilesOutOnItsOwnWithWholeTilesOnTheScreen) {
    struct Case {
        int width, height;
        int rows;
    };
    for (const Case& c : {Case{1280, 720, 1}, Case{720, 1280, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The resolution is set before the screen is loaded, so the layout is built for this
        // orientation.
        world.Service<engine::Screen>().SetResolution(c.width, c.height);
        Enter("ActivitySelection");
        // Long enough for the scroll-in to end, so the rectangles are measured on a row at rest.
        // The scroll-in test below finds the row settled after about 0.9 + 0.2 + 1.0 = 2.1 s.
        Seconds(2.5);
        const auto& locate = world.Service<engine::ObjectScreenLocator>();
        const auto title = locate.ScreenRect(*Manager()->logoObj);
        const auto back = locate.ScreenRect(*Manager()->backButton->GetGameObject());
        // ScreenRect may give no rectangle, and both are dereferenced further down.
        ASSERT_TRUE(title && back);
        const auto row = Row();
        std::vector<engine::Rect> shown;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto rect = locate.ScreenRect(*row[i]->GetGameObject());
            ASSERT_TRUE(rect) << row[i]->Caption();
            if (i > 0) {
                const auto before = locate.ScreenRect(*row[i - 1]->GetGameObject());
                // With two rows, i = 1 gives 1 % 2 = 1, so tile 1 sits under tile 0, and i = 2
                // gives 0, so tile 2 starts a new column. With one row the remainder is 0 for
                // every i, so each tile must have its own x.
                const bool sameColumn = int(i) % c.rows != 0;
                EXPECT_EQ(std::abs(rect->x - before->x) < 1, sameColumn) << row[i]->Caption();
            }
            // Tiles past the left or right edge, or cut by it, are reached by scrolling and are
            // left out of the checks below. The column check above still covers them.
            if (rect->x < 0 || rect->XMax() > float(c.width)) continue;
            EXPECT_GE(std::min(rect->width, rect->height), 120.0f);
            EXPECT_TRUE(rect->y >= 0 && rect->YMax() <= float(c.height)) << row[i]->Caption();
            for (const engine::Rect& other : {*title, *back}) EXPECT_FALSE(rect->Overlaps(other)) << row[i]->Caption();
            // Each visible tile is compared with the visible ones before it, which covers every
            // pair once.
            for (const engine::Rect& other : shown) EXPECT_FALSE(rect->Overlaps(other)) << row[i]->Caption();
            shown.push_back(*rect);
        }
        // Without this the test could pass with every tile skipped as off the screen. It asks for
        // 2 tiles in landscape and 4 in portrait.
        EXPECT_GE(int(shown.size()), 2 * c.rows) << "at least two whole columns show";
    }
}

TEST_F(ActivitySelectionTest, FromTheMenuTheRowScrollsInWithTheBackButtonDeadAndTheLogoLate) {
    Enter("MainMenu");
    EXPECT_NEAR(Position(), 1.0f, 0.01f) << "the far end first";
    EXPECT_FALSE(LogoShown());
    EXPECT_FALSE(BackLive());
    // Stops just short of the logo's one second; the 0.2 s further down brings the total to 1.1 s
    // and passes it.
    Seconds(0.9);
    EXPECT_FALSE(LogoShown()) << "the logo waits a second";
    EXPECT_GT(Position(), 0.0f);
    EXPECT_LT(Position(), 1.0f);
    Seconds(0.2);
    EXPECT_TRUE(LogoShown());
    // This tap lands while the row still moves. The same tap is repeated once the row rests, which
    // shows that the first failed because of the timing and not because the button was missed.
    Tap(*GameObject::Find("BackButton"));
    Step(3);
    EXPECT_EQ(scenes.ActiveSceneName(), ActivitySelectionScene::kName) << "back is dead while the row scrolls";
    Seconds(1.0);
    EXPECT_NEAR(Position(), 0.0f, 0.001f);
    EXPECT_TRUE(BackLive());
    Tap(*GameObject::Find("BackButton"));
    Step(15);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(log.Contains("[analytics] screen_view selected mainmenu"));
}

TEST_F(ActivitySelectionTest, ComingBackFromAnActivityRestoresWhereTheRowWasLeft) {
    Enter("MainMenu");
    Seconds(2.5);
    // A value away from both ends, so that neither the start position 1 nor the resting position 0
    // could pass for a restored one.
    Manager()->scrollRect->SetHorizontalNormalizedPosition(0.4f);
    Step();
    // Leaving the screen is what stores the position, so SrollOldPos is read after the other scene
    // has replaced it.
    scenes.LoadScene("AnimalFeed");
    Step();
    EXPECT_NEAR(ActivitySelectionManager::SrollOldPos, 0.4f, 0.001f) << "kept when the screen went";
    Enter("AnimalFeed");
    Step();
    EXPECT_NEAR(Position(), 0.4f, 0.001f);
    EXPECT_TRUE(LogoShown());
    EXPECT_TRUE(BackLive());
}

TEST_F(ActivitySelectionTest, TheBackKeyGoesToTheMainMenu) {
    Enter("MainMenu");
    // Comes two frames after entering from the menu, when the on-screen back button is still dead.
    // The key is not held back by the scroll-in.
    HardwareInputManager::OnBack.Invoke();
    Step(15);
    EXPECT_EQ(scenes.ActiveSceneName(), "MainMenu");
    // OnBack outlives the scene, so a handler left in it would be called for a screen that is
    // gone.
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 0u) << "the screen took its handler with it";
}

TEST_F(ActivitySelectionTest, ATapOpensTheTilesSceneWithTheRingAndTheScreenValue) {
    struct Case {
        const char* caption;
        const char* scene;
        const char* screenValue;
    };
    // Caption, scene name and logged value are three separate texts: the tile "Colours" opens
    // "Colors" and logs "color_sorting".
    for (const Case& c : {Case{"Feed Me", "AnimalFeed", "animalfeed"}, Case{"Colours", "Colors", "color_sorting"}}) {
        SCOPED_TRACE(c.caption);
        Enter("MainMenu");
        Seconds(2.5);
        // The pointer is good until the load replaces the screen, so the ring is checked straight
        // after the tap, before any frame runs.
        ActivityCabin* tile = Tile(c.caption);
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->ThumbnailProgressionImage->ActiveSelf());
        Manager()->OnClick(c.caption);
        EXPECT_TRUE(tile->ThumbnailProgressionImage->ActiveSelf());
        EXPECT_EQ(UISceneLoader::Instance()->PreviousSceneName, ActivitySelectionScene::kName);
        EXPECT_TRUE(log.Contains(std::string("[analytics] screen_view selected ") + c.screenValue));
        ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == c.scene; }, 60));
        WaitForTheTapGuard();
    }
}

TEST_F(ActivitySelectionTest, ATapOnTheFirstTileOnTheScreenOpensIt) {
    Enter("MainMenu");
    Seconds(2.5);
    // Unlike OnClick, this goes through a position on the screen, so it also needs the row to have
    // come to rest with its first tile in view.
    Tap(*GameObject::Find("AnimalFeed"));
    EXPECT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "AnimalFeed"; }, 60));
}

TEST_F(ActivitySelectionTest, InSpanishTheTilesShowSpanishCaptionsAndStillOpenTheirGames) {
    constexpr const char* kUrl = "https://cdn.test/texts/Localization.json";
    LocalDataManager::Instance()->SaveData().MainConfigData.LocalizationUrl = kUrl;
    // The texts are written to the place FileManager assigns to this address, where a downloaded
    // copy would lie. SaveJson takes name, folder and extension apart, and together they must give
    // this path again.
    const auto path = FileManager::GetFilePath(kUrl);
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(Utilities::SaveJson(R"({"Languages": ["English", "Spanish"], "LocalizationTextBindings": {
        "Tile_AnimalFeed": ["Feed Me", "Dame de comer"], "Tile_Colors": ["Colours", "Colores"]}})",
                                    path.stem().string(), FileManager::DataSaveType, path.parent_path(),
                                    path.extension().string()));
    // Picks the column of the bindings: "Spanish" is second in Languages, so Tile_Colors gives its
    // second text, "Colores".
    LocalDataManager::Instance()->SaveData().CurrentLanguage = "Spanish";
    struct Case {
        const char* scene;
        const char* caption;
    };
    for (const Case& c : {Case{"AnimalFeed", "Dame de comer"}, Case{"Colors", "Colores"}}) {
        SCOPED_TRACE(c.scene);
        Enter("MainMenu");
        Seconds(2.5);
        // Found by scene name, which stays the same in each language while the caption changes.
        GameObject* tile = GameObject::Find(c.scene);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetComponent<ActivityCabin>()->Caption(), c.caption);
        // Cleared for each case, so the check for the missing-scene line sees this tap alone.
        log.Clear();
        // The tile's own button, wherever the row has scrolled it.
        tile->GetComponent<engine::Button>()->OnClick().Invoke();
        EXPECT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == c.scene; }, 60));
        EXPECT_FALSE(log.Contains("no scene for the tile"));
        WaitForTheTapGuard();
    }
}

TEST_F(ActivitySelectionTest, BackDuringATilesLoadLeavesTheGameToOpen) {
    for (bool onScreen : {false, true}) {
        SCOPED_TRACE(onScreen ? "back button" : "back key");
        Enter("AnimalFeed");  // the back button is live at once
        Step();
        // Starts the load; the back request follows before another frame has been stepped, so it
        // arrives while the load is pending.
        Manager()->OnClick("Puzzle");
        if (onScreen) {
            Tap(*GameObject::Find("BackButton"));
        } else {
            HardwareInputManager::OnBack.Invoke();
        }
        bool menu = false;
        // The scene is looked at after each frame, because a menu that opened briefly before the
        // game would not show in the final scene name.
        for (int frame = 0; frame < 60 && scenes.ActiveSceneName() != "PuzzleActivity"; ++frame) {
            Step();
            menu = menu || scenes.ActiveSceneName() == "MainMenu";
        }
        EXPECT_FALSE(menu);
        EXPECT_EQ(scenes.ActiveSceneName(), "PuzzleActivity");
        EXPECT_FALSE(log.Contains("[analytics] screen_view selected mainmenu"));
        WaitForTheTapGuard();
    }
}

TEST_F(ActivitySelectionTest, ATileWithoutASceneLoadsNothingAndLeavesTheOthersOpen) {
    Enter("MainMenu");
    Seconds(2.5);
    // Taken after the screen itself has loaded, so that load is not counted and any difference
    // comes from the tap.
    const int loads = scenes.LoadCount();
    Manager()->OnClick(kMissing);
    Step(20);
    EXPECT_EQ(scenes.LoadCount(), loads);
    EXPECT_FALSE(Tile(kMissing)->ThumbnailProgressionImage->ActiveSelf());
    // The failed tap may have started the guard too; waiting it out means that a second tap that
    // does nothing is a real failure.
    WaitForTheTapGuard();
    Manager()->OnClick("Puzzle");
    EXPECT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "PuzzleActivity"; }, 60));
}

TEST_F(ActivitySelectionTest, ASecondTapWithinTheGuardIsIgnored) {
    Enter("MainMenu");
    Seconds(2.5);
    const int loads = scenes.LoadCount();
    Manager()->OnClick("Puzzle");
    Manager()->OnClick("Puzzle");
    Manager()->OnClick("Rainbow");
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "PuzzleActivity"; }, 60));
    // Gives a wrongly accepted second tap a few more frames to show up in the load count.
    Step(5);
    EXPECT_EQ(scenes.LoadCount() - loads, 1);
}

TEST_F(ActivitySelectionTest, TheNewBadgeShowsOnlyWhileAnEventRuns) {
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        LocalSaveData& record = LocalDataManager::Instance()->SaveData();
        record.firstTime = true;  // the event's end stays as set here
        // An end 24 hours ahead of now counts as a running event, and no end at all as none.
        auto& days = record.EventRunningDays;
        if (running) {
            days.utc = engine::Time::UtcNow() + std::chrono::hours(24);
        } else {
            days.utc.reset();
        }
        Enter("MainMenu");
        std::vector<std::string> badged;
        for (auto* tile : Row()) {
            if (tile->newTextUI->ActiveSelf()) badged.push_back(tile->Caption());
        }
        EXPECT_EQ(badged, running ? std::vector<std::string>{"Balloons"} : std::vector<std::string>{});
    }
}

TEST_F(ActivitySelectionTest, TheMapMarksTilesByIndexInTheMerrowinEditionOnly) {
    struct Case {
        const char* name;
        const char* package;
        bool hopscape;
        const char* category;
        std::vector<std::string> marked;
    };
    // All cases place the same marks at positions 1 and 3. Those are Balloons and Puzzle in the
    // Merrowin list, and the other two cases must ignore them, one for its edition and one for its
    // category name.
    const Case kCases[] = {
        {"merrowin", MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, "Activity", {"Balloons", "Puzzle"}},
        {"mossy pip", MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, "Activity", {}},
        {"no Activity category", MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, "Learning", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TheAllMotherOfInit::PackageName = c.package;
        LocalDataManager::Instance()->IsHopscape = c.hopscape;
        PlaceMap(c.category, {false, true, false, true});
        Enter("MainMenu");
        // Checked against the Merrowin list in the Mossy Pip case as well, so it needs both lists
        // to have the same length.
        EXPECT_EQ(Row().size(), std::size(Data::kMerrowin)) << "every tile, marked or not";
        EXPECT_EQ(MarkedCaptions(), c.marked);
        // The map survives scene loads, so it is removed by hand before the next case places its
        // own.
        engine::Object::DestroyImmediate(map->GetGameObject());
    }
}

TEST_F(ActivitySelectionTest, AMarkedTileShowsOneAdThenLoadsOnceAndLosesItsMark) {
    network->Script().defaultUnit.fill = true;
    platform::AdShowScript longAd;
    // Must stay longer than the 2.1 s wait below, or the ad would be gone when the later taps are
    // made.
    longAd.closeAfterSeconds = 4.0;
    network->Script().shows = {{platform::AdKind::RewardedInterstitial, longAd}};
    PlaceAndStart();
    // The ad is requested and given a few frames to fill before the tap, which expects one to show
    // at once.
    driver->InitializeRewardedAd();
    Step(5);
    PlaceMap("Activity", {false, true});
    Enter("MainMenu");
    Seconds(2.5);
    const int loads = scenes.LoadCount();
    Manager()->OnClick("Balloons");
    ASSERT_TRUE(network->ShowingFullScreen());
    // The ad outlasts the tap guard: a tap now must not ask for a second ad or start a second load.
    WaitForTheTapGuard();
    ASSERT_TRUE(network->ShowingFullScreen());
    // The guard has run out by now, so what must stop these two taps is the ad in progress.
    Manager()->OnClick("Balloons");
    Manager()->OnClick("Puzzle");
    Step(20);
    ASSERT_TRUE(network->ShowingFullScreen());
    EXPECT_EQ(scenes.ActiveSceneName(), ActivitySelectionScene::kName) << "nothing opens behind the ad";
    ASSERT_TRUE(StepUntilNoAd());
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "BalloonPop"; }, 60));
    Step(5);
    EXPECT_EQ(network->Calls().Count("Show"), 1u);
    // One log line, one Show call and one load: the two taps made during the ad must not be
    // carried out after it closes either.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "[analytics] screen_view selected balloonpop"), 1);
    EXPECT_EQ(scenes.LoadCount() - loads, 1);
    // Selects the category that the status call then reads; index 1 is Balloons, the tile just
    // opened.
    map->GetCategoryData("Activity", {});
    EXPECT_FALSE(map->GetSubGategoryAdStatus(1)) << "the watched ad cleared the mark";
}

}  // namespace
