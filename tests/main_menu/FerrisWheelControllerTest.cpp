/*
 * Drives the main menu's wheel from the outside: first a bare controller with plain cabins, then
 * the whole scene, then the scene with the parental gate on the back key. Much of the state
 * checked is static and outlives a scene: the back handlers, the edition flag, the remote
 * switches. So tests set it before a wheel is made, and loops over bare controllers destroy one
 * and let a frame pass before they make the next. What the menu reported or asked is read from
 * captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/foundation/FoundationTest.h"
#include "LogCapture.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/art/ArtKit.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "ui/paging/ScrollRectSnap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuTable.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "media/videos/VideoPlayerDataManager.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "services/store_update/RemoteContentChecker.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/pages/GameInitializer.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Kestrelwood::Common::GameInitializer;

class FerrisWheelControllerTest : public testsupport::FoundationTest {
public:
    // The run report is switched on so that lines such as [analytics] reach the captured log.
    // Starting offline keeps a wheel from fetching remote settings unless a test goes online
    // itself.
    FerrisWheelControllerTest() {
        engine::Log::SetRunReportEnabled(true);
        SetOnline(false);
    }
    ~FerrisWheelControllerTest() override {
        engine::Log::SetRunReportEnabled(false);
        // The back list is static and the tests' handlers hold references to this fixture's
        // members, so they must be off the list before the fixture goes.
        HardwareInputManager::OnBack.Clear();
    }
    void SetOnline(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // Casting to a reference throws if the platform uses another kind of reachability, so a
        // wrong setup fails here and not in a later check.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
    // A controller with a cabin per edition look: the three switchable categories' Merrowin looks first.
    FerrisWheelController* MakeWheel() {
        auto* object = GameObject::Create("FerrisWheelController");
        // Switched off while it is filled, because switching it on at the end runs the
        // controller's setup at once, and that setup works on both icon lists. Tests can therefore
        // check its effects right after this call, without a frame in between.
        object->SetActive(false);
        auto* wheel = object->AddComponent<FerrisWheelController>();
        // The order matters: the first three places answer to the remote switches for rhymes,
        // shows and stories, and Activity has no switch. Both looks at one index hang under the
        // same cabin.
        for (const char* name : {"Rhymes", "Shows", "Story", "Activity"}) {
            GameObject* cabin = GameObject::Create(name);
            wheel->MenuIconsMerrowin.push_back(GameObject::Create("MerrowinRoof", cabin->GetTransform()));
            wheel->MenuIconsMossyPip.push_back(GameObject::Create("MossyPipRoof", cabin->GetTransform()));
        }
        object->SetActive(true);
        return wheel;
    }
    static GameObject* CabinOf(const engine::Ref<GameObject>& look) {
        return look->GetTransform()->Parent()->GetGameObject();
    }

    testsupport::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(FerrisWheelControllerTest, CreationReplacesTheWholeBackList) {
    HardwareInputManager::OnBack.Add([&] { calls.push_back("old"); });
    HardwareInputManager::OnBack.Add([&] { calls.push_back("older"); });
    // Two handlers are on the list beforehand and one is left, and invoking that one adds nothing
    // to calls. So both earlier ones are gone and the survivor is the wheel's own.
    MakeWheel();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    HardwareInputManager::OnBack.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(FerrisWheelControllerTest, RemoveMainMenuSubTakesOffOnlyTheWheelsHandler) {
    auto* wheel = MakeWheel();
    HardwareInputManager::OnBack.Add([&] { calls.push_back("dialog"); });
    wheel->RemoveMainMenuSub();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
    wheel->RemoveMainMenuSub();  // not on the list any more: nothing happens
    HardwareInputManager::OnBack.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"dialog"});
    // Resetting clears the list before it adds the wheel's handler, so the dialog's goes too and
    // the count is 1 and not 2.
    wheel->ResetBackButtonSubscriptions();
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 1u);
}

TEST_F(FerrisWheelControllerTest, FirstTimeOfflineMarkerIsTurnedOffAndReportedOnce) {
    struct Case {
        const char* stored;  // nullptr: absent
        const char* after;
        bool reported;
    };
    // The stored text is compared exactly: True is turned into false and reported, while true is
    // left as it is. When nothing is stored, reading the key still gives an empty string and
    // nothing is reported.
    for (const auto& c : {Case{"True", "false", true}, Case{"false", "false", false}, Case{"true", "true", false},
                          Case{nullptr, "", false}}) {
        log.Clear();
        if (c.stored) {
            PlayerPrefs::SetString(FerrisWheelController::kFirstTimeInternetFalseKey, c.stored);
        } else {
            PlayerPrefs::DeleteKey(FerrisWheelController::kFirstTimeInternetFalseKey);
        }
        auto* wheel = MakeWheel();
        EXPECT_EQ(PlayerPrefs::GetString(FerrisWheelController::kFirstTimeInternetFalseKey), c.after) << c.after;
        EXPECT_EQ(log.Contains("[analytics] app_open_first_time selected no_internet"), c.reported) << c.after;
        // Destruction takes effect with the next frame. Without that frame the next row's wheel
        // would count as a second controller and be removed.
        engine::Object::Destroy(wheel->GetGameObject());
        Step();
    }
}

TEST_F(FerrisWheelControllerTest, RemoteSettingsAreFetchedAgainOnlyWhenMissingAndOnline) {
    auto* remote = GameObject::Create("NewRemoteServices")->AddComponent<NewRemoteServices>();
    Step(2);  // it registers and makes its own first attempt when it starts
    ASSERT_EQ(NewRemoteServices::Instance(), remote);
    const int first = remote->InitializeRemoteConfigCalls();
    struct Case {
        bool initialized, online;
        int extraCalls;
    };
    for (const auto& c : {Case{false, false, 0}, Case{true, true, 0}, Case{false, true, 1}}) {
        NewRemoteServices::REMOTE_CONFIG_INITIALIZED = c.initialized;
        SetOnline(c.online);
        // The service has already made one attempt when it started, so each row counts the calls
        // made while its wheel is created. Offline nothing is added even though the settings are
        // not in, and online nothing is added once they are.
        const int before = remote->InitializeRemoteConfigCalls();
        auto* wheel = MakeWheel();
        EXPECT_EQ(remote->InitializeRemoteConfigCalls() - before, c.extraCalls) << c.initialized << c.online;
        engine::Object::Destroy(wheel->GetGameObject());
        Step();
    }
    EXPECT_EQ(first, 1);
    NewRemoteServices::REMOTE_CONFIG_INITIALIZED = false;
}

TEST_F(FerrisWheelControllerTest, EachEditionShowsItsLooksAndMerrowinDropsTheSwitchedOffCabins) {
    struct Case {
        bool merrowin;
        bool rhymesOff, showsOff, storiesOff;
    };
    // The third row has all three switches on in the other edition, where they take no cabin away.
    for (const auto& c :
         {Case{true, true, false, true}, Case{true, false, false, false}, Case{false, true, true, true}}) {
        NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_RHYMES = c.rhymesOff;
        NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS = c.showsOff;
        NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_STORIES = c.storiesOff;
        LocalDataManager::Instance()->IsHopscape = c.merrowin;
        auto* wheel = MakeWheel();
        // Places match the cabin order in MakeWheel. In the first row rhymes and stories are off,
        // so cabins 0 and 2 go while 1 and 3 stay.
        const bool off[] = {c.rhymesOff, c.showsOff, c.storiesOff, false};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& merrowinLook = wheel->MenuIconsMerrowin[i];
            EXPECT_EQ(CabinOf(merrowinLook)->ActiveSelf(), !(c.merrowin && off[i])) << c.merrowin << " cabin " << i;
            // A switched-off cabin keeps its look as it was; it is its cabin that goes.
            EXPECT_EQ(merrowinLook->ActiveSelf(), c.merrowin || false) << c.merrowin << " cabin " << i;
            EXPECT_EQ(wheel->MenuIconsMossyPip[i]->ActiveSelf(), !c.merrowin) << c.merrowin << " cabin " << i;
        }
        engine::Object::Destroy(wheel->GetGameObject());
        Step();
    }
}

TEST_F(FerrisWheelControllerTest, EnablingMarksTheMainMenuShownAndStartingTakesThePostersAway) {
    GameInitializer::MerrowinMainSceneIsLoaded = false;
    auto* posters = GameObject::Create("Posters");
    posters->AddComponent<TwennigPosters>()->SetEnabled(false);
    MakeWheel();
    EXPECT_TRUE(GameInitializer::MerrowinMainSceneIsLoaded);
    Step(2);
    // The search includes inactive objects, so a null answer means the posters are gone and not
    // just hidden.
    EXPECT_EQ(GameObject::FindObjectOfType<TwennigPosters>(true), nullptr);
}

TEST_F(FerrisWheelControllerTest, ASecondControllerGoesWhileTheFirstLivesAndTheHandleEmptiesWithIt) {
    auto* first = MakeWheel();
    // A Ref empties when its object is destroyed, which lets the test ask about the second wheel
    // after it has gone; a plain pointer would dangle.
    engine::Ref<FerrisWheelController> second(MakeWheel());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(FerrisWheelController::Instance(), first);
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(FerrisWheelController::Instance(), nullptr);
    EXPECT_EQ(HardwareInputManager::OnBack.Count(), 0u) << "the ended wheel leaves the back key";
}

TEST_F(FerrisWheelControllerTest, TheNoticesAreCheckedThreeSecondsAfterEntry) {
    auto* content = GameObject::Create("RemoteContentChecker")->AddComponent<RemoteContentChecker>();
    content->RemoteContentActive = true;
    auto* wheel = MakeWheel();
    wheel->NotificationText = engine::RectTransform::CreateObject("Count")->AddComponent<engine::Text>();
    // The two waits end at 2.9 and 3.1 seconds, on either side of the check. The active remote
    // content is what it finds, and so the count goes from 0 to 1.
    Seconds(2.9);
    EXPECT_EQ(wheel->NotificaitonCount, 0);
    Seconds(0.2);
    EXPECT_EQ(wheel->NotificaitonCount, 1);
    EXPECT_EQ(wheel->NotificationText->GetText(), "1");
}

TEST_F(FerrisWheelControllerTest, OnlyTheMakeAndPlayScenesNoteTheirSubActivity) {
    ActivityTrackerManager* tracker = ActivityTrackerManager::PlaceOnce();
    auto* played = GameObject::Create("InGameAnalyticsManager")->AddComponent<InGameAnalyticsManager>();
    Step(2);
    ASSERT_EQ(InGameAnalyticsManager::Instance(), played);
    struct Case {
        const char* scene;
        SubActivities noted;  // NONE: nothing noted
    };
    constexpr Case kCases[] = {
        {"BabyPhoneMain", SubActivities::BABY_PHONE},
        {"VehicleAssemblyNew", SubActivities::VEHICLE_ASSEMBLY},
        {"VehicleWash", SubActivities::VEHICLE_WASH},
        {"BakeryMain", SubActivities::KIDS_BAKERY},
        {"JuicerMain", SubActivities::JUICER},
        {"PBPMain", SubActivities::PIZZA_BURGER_PASTA},
        {"IcecreamMaker", SubActivities::ICECREAM_MAKER},
        {"KidsSaloon", SubActivities::KIDS_SALON},
        {"PetSaloonMain", SubActivities::PET_SALON},
        {"KidsDressingMain", SubActivities::KIDS_DRESSING},
        {"FlowerShopNew", SubActivities::FLOWER_SHOP},
        {"BirthdayPartyArrangement", SubActivities::BIRTHDAY_PARTY_ARRANGEMENT},
        {"KidsRoomArrangement", SubActivities::KIDS_ROOM_ARRANGEMENT},
        {"FarmAnimals", SubActivities::FARM_ANIMALS},
        {"Story", SubActivities::NONE},
        {"ActivitySelection", SubActivities::NONE},
        {"bakerymain", SubActivities::NONE},
    };
    for (const Case& c : kCases) {
        // Cleared for each row, so NONE afterwards means that nothing was noted and not that an
        // earlier row's value was kept.
        tracker->CurrentSubActivity = SubActivities::NONE;
        const int before = played->GetActivityPlayedCount();
        // Called without a wheel, as it is static. The last row shows that the scene name must
        // match in case too: bakerymain notes nothing, BakeryMain does.
        FerrisWheelController::MerrowinAudioCheck(c.scene);
        EXPECT_EQ(tracker->CurrentSubActivity, c.noted) << c.scene;
        EXPECT_EQ(played->GetActivityPlayedCount() - before, c.noted == SubActivities::NONE ? 0 : 1) << c.scene;
    }
}

// The whole menu scene, with every category's scene registered as an empty one.
class MainMenuSceneTest : public testsupport::FoundationTest {
public:
    MainMenuSceneTest() {
        engine::SceneRegistry::Register(MainMenuScene::kName, &MainMenuScene::Build);
        // Each category opens an empty scene, so a tap can be followed through a real load without
        // building the activity itself. Menuitems gives the scene as a value whose description is
        // the name it is registered under.
        for (const auto& [key, scene] : FerrisWheelController::Menuitems)
            engine::SceneRegistry::Register(EnumeratorExtensions::GetDescription(scene), [] {});
        engine::SceneRegistry::Register("Splash", [] {});
        world.Service<engine::EventSystem>();
        UseEdition(true);
        engine::Log::SetRunReportEnabled(true);
    }
    ~MainMenuSceneTest() override {
        engine::Log::SetRunReportEnabled(false);
        HardwareInputManager::OnBack.Clear();
    }
    void UseEdition(bool merrowin) {
        const char* package =
            merrowin ? MerrowinGameConstants::MERROWIN_BUNDLE_ID : MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
        // The edition is held in three places; they are set together so that whichever one a part
        // of the menu asks gives the same answer.
        world.Service<engine::Application>().SetPackageId(package);
        TheAllMotherOfInit::PackageName = package;
        LocalDataManager::Instance()->IsHopscape = merrowin;
    }
    void EnterMenu(const char* from = "BakeryMain") {
        // Set before the load, because the menu goes by it on entry: coming from Splash the wheels
        // slide in, and from another scene, as by default here, the scroll comes back.
        UISceneLoader::Instance()->PreviousSceneName = from;
        scenes.LoadScene(MainMenuScene::kName);
        Step(2);
    }
    static FerrisCabin* Cabin(const std::string& key) {
        // Inactive cabins are searched too, so a switched-off one is found and can be checked;
        // null means there is no cabin of that name.
        for (auto* cabin : GameObject::FindObjectsOfType<FerrisCabin>(true)) {
            if (cabin->GetGameObject()->Name() == key) return cabin;
        }
        return nullptr;
    }
    static int WheelOf(const std::string& key) {
        const int index = FerrisWheelController::IndexOfKey(key);
        for (int wheel = 0; wheel < MainMenuTable::kWheels; ++wheel) {
            for (int seat : MainMenuTable::kSeating[wheel]) {
                if (seat == index) return wheel;
            }
        }
        return -1;
    }
    // Brings the cabin's wheel onto the screen and taps the cabin there.
    void TapCabin(const std::string& key) {
        FerrisCabin* cabin = Cabin(key);
        ASSERT_NE(cabin, nullptr) << key;
        auto* scroll = FerrisWheelController::Instance()->NewMainMenuScroll.Get();
        // Spreads the wheels evenly over the scroll's range: the first wheel is at 0 and the last
        // at 1.
        scroll->SetHorizontalNormalizedPosition(float(WheelOf(key)) / float(MainMenuTable::kWheels - 1));
        Step();
        Tap(*cabin->GetGameObject());
    }
    static float WheelCenterX() {
        auto* wheel = FerrisWheelController::Instance();
        // A value far from the places the tests expect, so a wheel that is gone fails the
        // comparison and is not dereferenced.
        return wheel && wheel->WheelCenter ? wheel->WheelCenter->LocalPosition().x : -12345.0f;
    }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
};

TEST_F(MainMenuSceneTest, EveryCabinIsNamedAfterItsKeyWithItsPictureCaptionAndAFingerSizedFace) {
    for (bool merrowin : {true, false}) {
        UseEdition(merrowin);
        EnterMenu();
        for (const auto& [key, scene] : FerrisWheelController::Menuitems) {
            FerrisCabin* cabin = Cabin(key);
            ASSERT_NE(cabin, nullptr) << key;
            EXPECT_EQ(cabin->Key(), key);
            EXPECT_FALSE(cabin->Name->GetText().empty()) << key;
            const bool switchable = key == "Rhymes" || key == "Shows" || key == "Story";
            // The remote switches' defaults take these three off in the Merrowin edition.
            EXPECT_EQ(cabin->GetGameObject()->ActiveInHierarchy(), !(merrowin && switchable)) << key;
            if (!cabin->GetGameObject()->ActiveInHierarchy()) continue;
            const auto rect = world.Service<engine::ObjectScreenLocator>().ScreenRect(*cabin->GetGameObject());
            ASSERT_TRUE(rect) << key;
            EXPECT_GE(std::min(rect->width, rect->height), 96.0f) << key;
        }
        EXPECT_EQ(Cabin("PBPMain")->Name->GetText(), "Pizza") << "a child's word, not the key";
    }
}

TEST_F(MainMenuSceneTest, EachPageShowsItsWholeWheelLandscapeAndPortrait) {
    UseEdition(false);  // every cabin shown
    for (engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{720, 1280}}) {
        world.Service<engine::Screen>().SetResolution(int(size.x), int(size.y));
        EnterMenu();
        auto* scroll = FerrisWheelController::Instance()->NewMainMenuScroll.Get();
        for (int wheel = 0; wheel < MainMenuTable::kWheels; ++wheel) {
            scroll->SetHorizontalNormalizedPosition(float(wheel) / float(MainMenuTable::kWheels - 1));
            // Round the whole turn, so every cabin passes every seat.
            for (int step = 0; step < 6; ++step) {
                // Six waits of ten seconds take the wheel through a minute. At each stop the
                // cabins of the wheel in view are measured, and a cabin hanging over the edge by a
                // pixel fails.
                Seconds(10.0);
                for (int seat : MainMenuTable::kSeating[wheel]) {
                    const std::string& key = FerrisWheelController::Menuitems[std::size_t(seat)].first;
                    const auto rect =
                        world.Service<engine::ObjectScreenLocator>().ScreenRect(*Cabin(key)->GetGameObject());
                    ASSERT_TRUE(rect) << key;
                    EXPECT_GE(std::min(rect->width, rect->height), 96.0f) << key;
                    EXPECT_TRUE(rect->x >= 0 && rect->y >= 0 && rect->XMax() <= size.x && rect->YMax() <= size.y)
                        << key << " at " << size.x << "x" << size.y << ": " << rect->x << "," << rect->y;
                }
            }
        }
    }
}

// At every page the snap rests on, each cabin and its caption is whole on the screen or wholly off it, and a
// wide screen shows two wheels whose cabins keep clear of each other's rims.
TEST_F(MainMenuSceneTest, AtEverySnapPageNoCabinOrCaptionIsCutAtTheEdge) {
    struct Case {
        bool merrowin;
        int width, height;
    };
    for (const Case& c : {Case{true, 1280, 720}, Case{false, 1280, 720}, Case{true, 720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.merrowin ? " merrowin" : ""));
        UseEdition(c.merrowin);
        world.Service<engine::Screen>().SetResolution(c.width, c.height);
        EnterMenu();
        auto* controller = FerrisWheelController::Instance();
        const int pages = controller->MenuPageSnap->screens;
        for (int page = 0; page < pages; ++page) {
            // Pages are the places the snap rests on and can hold two wheels on a wide screen, so
            // they are counted apart from the wheels. Page 0 is at 0 and the last at 1, which
            // takes at least two pages.
            controller->NewMainMenuScroll->SetHorizontalNormalizedPosition(float(page) / float(pages - 1));
            for (int step = 0; step < 4; ++step) {
                Seconds(7.0);
                for (const auto& [key, scene] : FerrisWheelController::Menuitems) {
                    FerrisCabin* cabin = Cabin(key);
                    if (!cabin || !cabin->GetGameObject()->ActiveInHierarchy()) continue;
                    // The caption is measured by itself, since its box can reach further than its
                    // cabin's.
                    for (const engine::GameObject* part : {cabin->GetGameObject(), cabin->Name->GetGameObject()}) {
                        const auto rect = world.Service<engine::ObjectScreenLocator>().ScreenRect(*part);
                        if (!rect) continue;
                        // On a screen 1280 wide, a box from 1270 to 1300 is neither inside nor
                        // outside and fails, while one from 1280 to 1400 is wholly off and passes.
                        const bool inside = rect->x >= 0 && rect->XMax() <= float(c.width);
                        const bool outside = rect->XMax() <= 0 || rect->x >= float(c.width);
                        EXPECT_TRUE(inside || outside)
                            << key << " on page " << page << ": " << rect->x << ".." << rect->XMax();
                    }
                }
            }
        }
    }
}

TEST_F(MainMenuSceneTest, ACabinTapOpensItsCategoryWithItsBookkeeping) {
    ActivityTrackerManager* tracker = ActivityTrackerManager::PlaceOnce();
    // Both cabins are hidden by default in the edition of the first two rows, and a hidden cabin
    // could not be tapped. The defaults are put back at the end.
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_RHYMES = false;
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS = false;
    struct Case {
        bool merrowin;
        const char* key;
        const char* scene;
        VideoContentTypes content;
        SubActivities sub;  // NONE: left as it was
        // The snap page the menu stood on: Merrowin's hub page and three more of two wheels each; Mossy Pip's
        // three pages of two wheels, the fourth wheel on the last.
        int page;
    };
    constexpr Case kCases[] = {
        {true, "Shows", "Video", VideoContentTypes::Shows, SubActivities::NONE, 1},
        {true, "Rhymes", "Video", VideoContentTypes::Rhymes, SubActivities::NONE, 0},
        {false, "Activity", "ActivitySelection", VideoContentTypes::Rhymes, SubActivities::NONE, 0},
        {false, "BakeryMain", "BakeryMain", VideoContentTypes::Rhymes, SubActivities::KIDS_BAKERY, 2},
        {true, "PetSaloonMain", "PetSaloonMain", VideoContentTypes::Rhymes, SubActivities::PET_SALON, 3},
    };
    for (const Case& c : kCases) {
        UseEdition(c.merrowin);
        EnterMenu();
        tracker->CurrentSubActivity = SubActivities::NONE;
        // Starts from the opposite of what the row expects, so a match shows that the tap wrote
        // it. A tap on BakeryMain therefore has to turn Shows into Rhymes.
        VideoPlayerDataManager::ContentType =
            VideoContentTypes::Shows == c.content ? VideoContentTypes::Rhymes : VideoContentTypes::Shows;
        log.Clear();
        const double before = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
        TapCabin(c.key);
        EXPECT_TRUE(Cabin(c.key)->ThumbnailProgressionImage->ActiveSelf()) << c.key << ": its ring shows";
        ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == c.scene; }, 120)) << c.key;
        EXPECT_EQ(FerrisWheelController::ACTIVITY_NAME, c.scene);
        EXPECT_NEAR(FerrisWheelController::ACTIVITY_START_TIME, before, 5.0) << c.key;
        EXPECT_EQ(VideoPlayerDataManager::ContentType, c.content) << c.key;
        EXPECT_EQ(tracker->CurrentSubActivity, c.sub) << c.key;
        EXPECT_EQ(UISceneLoader::Instance()->PreviousSceneName, MainMenuScene::kName);
        EXPECT_FALSE(log.Contains("[ad]")) << c.key << ": nothing marks it for an ad";
        // The tap leaves the page it was made on in the preferences, which here follows from where
        // TapCabin scrolled to.
        EXPECT_EQ(PlayerPrefs::GetInt(FerrisWheelController::kMainmenuPageKey), c.page) << c.key;
    }
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_RHYMES = true;
    NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS = true;
}

TEST_F(MainMenuSceneTest, TapsWhileACabinsSceneLoadsOpenNothingMoreButTheNextMenuTakesTaps) {
    EnterMenu();
    const int loads = scenes.LoadCount();
    FerrisWheelController* wheel = FerrisWheelController::Instance();
    // Called directly, twice in the same frame, and a third time a frame later while the first
    // load is still under way.
    wheel->OnClick(Cabin("BakeryMain"));
    wheel->OnClick(Cabin("BakeryMain"));  // a double tap
    Step();
    wheel->OnClick(Cabin("FarmAnimals"));  // another cabin before the first has opened
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "BakeryMain"; }, 120));
    // A second load would need time to show itself, so the test waits on before it counts loads
    // and reports.
    Step(60);
    EXPECT_EQ(scenes.ActiveSceneName(), "BakeryMain");
    EXPECT_EQ(scenes.LoadCount() - loads, 1) << "each extra tap would load and count the scene again";
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "[analytics] main_category selected bakerymain"), 1);

    EnterMenu();
    // The block on taps belongs to one visit: a new menu opens a category again.
    FerrisWheelController::Instance()->OnClick(Cabin("FarmAnimals"));
    EXPECT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "FarmAnimals"; }, 120));
}

TEST_F(MainMenuSceneTest, ACabinWithoutAKnownKeyOrSceneOpensNothingAndLeavesTheMenuLive) {
    EnterMenu();
    // Two ways to fail: FarmAnimals keeps its key but its scene cannot be loaded, and the other
    // cabin gets a picture whose name is no known key. Neither tap may leave CategoryOpening set,
    // or the later tap on KidsSaloon would be ignored.
    engine::SceneRegistry::Unregister("FarmAnimals");
    FerrisCabin* stranger = Cabin("BakeryMain");
    stranger->SetImage(engine::ArtKit::Current().Shape({}, "NoSuchCategory"));
    const int loads = scenes.LoadCount();
    FerrisWheelController::Instance()->OnClick(stranger);
    FerrisWheelController::Instance()->OnClick(Cabin("FarmAnimals"));
    Step(30);
    EXPECT_EQ(scenes.LoadCount(), loads);
    EXPECT_FALSE(FerrisWheelController::Instance()->CategoryOpening());
    FerrisWheelController::Instance()->OnClick(Cabin("KidsSaloon"));
    EXPECT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "KidsSaloon"; }, 120));
}

TEST_F(MainMenuSceneTest, OnlyTheTappedCabinShowsItsRingAndItFillsWithTheLoad) {
    EnterMenu();
    // Held by Ref because the cabins are destroyed with the menu while the loop below may still be
    // running.
    engine::Ref<FerrisCabin> tapped = Cabin("BakeryMain");
    engine::Ref<FerrisCabin> other = Cabin("FarmAnimals");
    auto fill = [](const engine::Ref<FerrisCabin>& cabin) {
        auto* ring = cabin ? cabin->ThumbnailProgressionImage.Get() : nullptr;
        // The ring's first child carries the image that fills; a cabin that is gone reads as 0.
        return ring ? ring->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>()->FillAmount()
                    : 0.0f;
    };
    FerrisWheelController::Instance()->OnClick(tapped.Get());
    float most = 0.0f;
    for (int frame = 0; frame < 120 && scenes.ActiveSceneName() == MainMenuScene::kName; ++frame) {
        Step();
        if (tapped) {
            most = std::max(most, fill(tapped));
            EXPECT_FALSE(other->ThumbnailProgressionImage->ActiveSelf());
        }
    }
    ASSERT_EQ(scenes.ActiveSceneName(), "BakeryMain");
    EXPECT_GT(most, FerrisCabin::kProgressThreshold);
}

TEST_F(MainMenuSceneTest, OnAQualifyingLaunchTheMenuAsksTheRateUsQuestionAtItsSecondEntry) {
    struct Case {
        int launch;
        bool asks;
    };
    const auto asked = [this] {
        return std::count(log.Lines().begin(), log.Lines().end(), "[dialog] Enjoying Merrowin app ?");
    };
    Step();  // the state record counts this launch when it starts
    for (const Case& c : {Case{5, true}, Case{6, false}, Case{10, true}}) {
        SCOPED_TRACE(c.launch);
        // Each row plays a fresh launch, so the entry mark is put back to 0 and its entries are
        // counted from the start.
        PlayerPrefs::SetInt("isFirstEntry", 0);
        LocalDataManager::Instance()->SaveData().FeedbackData.LocalAppSession = c.launch;
        log.Clear();
        std::vector<long long> perEntry;
        for (int entry = 1; entry <= 3; ++entry) {
            EnterMenu();
            Step(10);  // every part of the menu has started
            // The count runs on from the log's clearing, so 0, 1, 1 is one question at the second
            // entry and none at the third.
            perEntry.push_back(asked());
        }
        // Asked once, at the second entry, on a qualifying launch.
        EXPECT_EQ(perEntry, (c.asks ? std::vector<long long>{0, 1, 1} : std::vector<long long>{0, 0, 0}));
    }
}

TEST_F(MainMenuSceneTest, FromSplashTheWheelsSlideInAfterAPauseOtherwiseTheScrollComesBack) {
    EnterMenu("Splash");
    // The whole row waits left of the screen from the first frame, then slides in linearly.
    const float start = -FerrisWheelController::Instance()->WheelCenter->SizeDelta().x;
    EXPECT_LE(start, FerrisWheelController::kEntryStartX);
    EXPECT_NEAR(WheelCenterX(), start, 0.01f) << "off screen from the first frame";
    Seconds(0.38);
    EXPECT_NEAR(WheelCenterX(), start, 0.01f) << "still waiting before 0.4 s";
    Seconds(0.04);
    EXPECT_GT(WheelCenterX(), start) << "the slide has begun";
    // The row starts its own full width to the left, so start is negative. A value below start *
    // 0.9 therefore means that less than a tenth of the way has been covered.
    EXPECT_LT(WheelCenterX(), start * 0.9f) << "and only just";
    // This brings the waits to 0.87 s, some 0.47 s into the slide, which is near enough to half
    // way for a tolerance of 6% of the width.
    Seconds(0.45);
    EXPECT_NEAR(WheelCenterX(), start / 2, -start * 0.06f) << "linear: half way at half time";
    Seconds(0.5);
    EXPECT_NEAR(WheelCenterX(), 0.0f, 0.01f);

    FerrisWheelController::Instance()->NewMainMenuScroll->SetHorizontalNormalizedPosition(0.6f);
    Step();
    // Leaving the menu stores the scroll in a static, as the wheel itself goes with its scene; the
    // next entry reads it back.
    scenes.LoadScene("BakeryMain");
    Step(2);
    EXPECT_NEAR(FerrisWheelController::MainMenuScrollValue, 0.6f, 0.02f);
    EnterMenu("BakeryMain");
    EXPECT_NEAR(FerrisWheelController::Instance()->NewMainMenuScroll->HorizontalNormalizedPosition(), 0.6f, 0.02f);
    Seconds(1.5);
    EXPECT_NEAR(WheelCenterX(), 0.0f, 0.01f) << "no slide";
}

// The menu's back key through the parental gate, with the back-key service and the gate's template.
class MainMenuBackKeyTest : public MainMenuSceneTest {
public:
    MainMenuBackKeyTest() {
        // The gate is built from this template, so it must be registered before a test first calls
        // Gate.
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
    }
    ~MainMenuBackKeyTest() override {
        // The quit hooks reset the singletons' statics (the back-key service's among them).
        world.Shutdown();
        engine::TemplateRegistry::Unregister(ParentalLockSystem::kTemplatePath);
    }
    static void PlaceBackKeyService() {
        // Kept across scene loads, because the tests place it first and then load the menu.
        engine::Object::DontDestroyOnLoad(GameObject::Create("Input")->AddComponent<HardwareInputManager>());
    }
    long long Shown() const { return std::count(log.Lines().begin(), log.Lines().end(), "[gate] shown"); }
    ParentalLockSystem* Gate() { return ParentalLockSystem::Instance(); }
    void BackClosesTheGateAndOpensNoOther(bool serviceFirst);

    engine::Input& input = world.Service<engine::Input>();
    engine::Application& application = world.Service<engine::Application>();
};

TEST_F(MainMenuBackKeyTest, BackOnTheMenuOpensTheGateAfterItsDelayAndPassingItQuits) {
    PlaceBackKeyService();
    EnterMenu();
    // Pressed and released by hand, so the gate can be looked at one frame after the press, while
    // its delay is running.
    input.InjectKeyDown("escape");
    Step();
    input.InjectKeyUp("escape");
    EXPECT_FALSE(Gate()->ParentalEnabled) << "0.03 s later";
    Step(3);
    ASSERT_TRUE(Gate()->IsPanelActive);
    EXPECT_EQ(Shown(), 1);
    // Types the digits the gate itself holds. Passing does not quit at once: the two waits, 70 and
    // then 80 frames in all, fall on either side of the pause before it.
    for (int digit : Gate()->currentPassword) Gate()->OnKeyPadClick(digit);
    Step(70);
    EXPECT_FALSE(application.QuitRequested()) << "not before 1.3 s";
    Step(10);
    EXPECT_TRUE(application.QuitRequested());
    EXPECT_TRUE(log.Contains("[gate] passed"));
}

// Which of the back key's listeners hears it first depends on which was made first; both orders hold.
void MainMenuBackKeyTest::BackClosesTheGateAndOpensNoOther(bool serviceFirst) {
    if (serviceFirst) PlaceBackKeyService();
    // Asked for just to create the gate, whose place among the listeners depends on this moment.
    Gate();
    if (!serviceFirst) PlaceBackKeyService();
    EnterMenu();
    PressKey("escape");
    Step(3);
    ASSERT_TRUE(Gate()->IsPanelActive);
    // One press must do one thing: it closes the open gate, and the menu must not take the same
    // press as a wish for a new one. The ten frames are longer than the gate's delay, so a second
    // opening would show in the count.
    PressKey("escape");
    Step(10);
    EXPECT_FALSE(Gate()->IsPanelActive);
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(log.Contains("[gate] cancelled"));
    EXPECT_FALSE(application.QuitRequested());
}

TEST_F(MainMenuBackKeyTest, BackWhileTheGateIsUpClosesItAndOpensNoOther) { BackClosesTheGateAndOpensNoOther(true); }

TEST_F(MainMenuBackKeyTest, BackWhileTheGateIsUpClosesItAndOpensNoOtherWhenTheGateHearsItFirst) {
    BackClosesTheGateAndOpensNoOther(false);
}

TEST_F(MainMenuBackKeyTest, TheClosedSettingsHoldNoPanelThatKeepsTheBackKeyFromTheGate) {
    PlaceBackKeyService();
    EnterMenu();
    Step(60);  // every panel's opening fade has run
    PressKey("escape");
    Step(5);
    // A panel that counted as open would take the press for itself, so the gate coming up shows
    // that none does.
    EXPECT_TRUE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(MainMenuBackKeyTest, TheWheelEndsWithItsSceneAndBackElsewhereOpensNoGate) {
    PlaceBackKeyService();
    EnterMenu();
    scenes.LoadScene("BakeryMain");
    Step(2);
    // The wheel's handler leaves the back list with it, so the press finds nobody to open a gate.
    EXPECT_EQ(FerrisWheelController::Instance(), nullptr);
    PressKey("escape");
    Step(5);
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(MainMenuBackKeyTest, BackJustBeforeOrAfterACabinsTapOpensNoQuitGateOverTheNextScreen) {
    PlaceBackKeyService();
    for (bool backFirst : {false, true}) {
        SCOPED_TRACE(backFirst ? "back, then the tap within the gate's delay" : "the tap, then back");
        EnterMenu();
        log.Clear();
        FerrisCabin* cabin = Cabin("BakeryMain");
        // Here the gate's delay is already running when the tap comes, so opening a category has
        // to stop a gate that was asked for and has not yet shown. In the other order the press
        // comes while the category is loading and must open nothing.
        if (backFirst) {
            input.InjectKeyDown("escape");
            Step();
            input.InjectKeyUp("escape");
            FerrisWheelController::Instance()->OnClick(cabin);
        } else {
            FerrisWheelController::Instance()->OnClick(cabin);
            PressKey("escape");
        }
        ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "BakeryMain"; }, 120));
        Step(10);
        EXPECT_FALSE(Gate()->ParentalEnabled);
        EXPECT_FALSE(Gate()->IsPanelActive);
        EXPECT_EQ(Shown(), 0);
    }
}

TEST_F(MainMenuBackKeyTest, TheAKeyOpensTheQuitGateOnlyInADebugBuild) {
    EnterMenu();
    // This test places no back-key service, so the key has to reach the gate by another way than
    // the back list. What happens depends on the build: with NDEBUG defined, the key does nothing.
    PressKey("a");
#ifdef NDEBUG
    EXPECT_FALSE(Gate()->ParentalEnabled);
    EXPECT_EQ(Shown(), 0);
#else
    ASSERT_TRUE(Gate()->ParentalEnabled);
    // Passing this gate leads to the same quit as the back key's, and the 80 frames cover the
    // pause before it.
    for (int digit : Gate()->currentPassword) Gate()->OnKeyPadClick(digit);
    Step(80);
    EXPECT_TRUE(application.QuitRequested());
#endif
}

}  // namespace
