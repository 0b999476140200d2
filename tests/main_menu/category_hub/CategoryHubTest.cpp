/*
 * Exercises the category hub at two levels: button order, visibility and the layout record on bare
 * objects, then the whole menu scene. The scene tests register a builder named MainMenu, so
 * loading that name builds a new hub, while the tracker and play statistics sit on an object kept
 * across loads. Tests act through taps, button actions and the back event, step some frames, then
 * read panels, saved preferences, captured log lines and the load count. Static flags outlive a
 * scene, so the tests set them after entering the menu and the fixture's destructor resets two of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "main_menu/category_hub/CategoryHubTemplate.h"
#include "main_menu/category_hub/FoodPanel.h"
#include "main_menu/category_hub/HubLayout.h"
#include "main_menu/category_hub/JsonManager.h"
#include "main_menu/category_hub/MainPanel.h"
#include "main_menu/category_hub/MerrowinActivityType.h"
#include "main_menu/category_hub/SettingPanel.h"
#include "main_menu/SettingsUI.h"
#include "main_menu/parent_area/ParentAreaBuilder.h"
#include "main_menu/parent_area/SettingsItem.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioController.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/PageStacker.h"
#include "ui/pages/UIFactory.h"
#include "ui/scene_loading/AddressableManager.h"

namespace {

using engine::GameObject;
using Kestrelwood::Common::GameInitializer;
using Kestrelwood::Common::PageStacker;
using Merrowin::Framework::SubActivityData;

// Four buttons under one parent, as a category page holds them.
class HubLayoutTest : public testsupport::FoundationTest {
public:
    // Creation order fixes the starting sibling indexes 0 to 3, and items holds the components in
    // that same order. The ordering test relies on this match when it puts the row back between
    // cases.
    HubLayoutTest() {
        row = GameObject::Create("Row");
        for (SubActivities value : {SubActivities::KIDS_BAKERY, SubActivities::JUICER,
                                    SubActivities::PIZZA_BURGER_PASTA, SubActivities::ICECREAM_MAKER}) {
            auto* type = GameObject::Create(Name(value), row->GetTransform())->AddComponent<MerrowinActivityType>();
            type->SubActivity = value;
            items.emplace_back(type);
        }
    }
    // Serves both as the name given to each object here and as the lookup handed to
    // HubLayout::Apply, so the printed layout and the record matching use the same words. A value
    // without an entry in kButtons gives "NONE".
    static std::string Name(SubActivities value) {
        for (const auto& b : CategoryHubData::kButtons) {
            if (b.subActivity == value) return b.subActivityName;
        }
        return "NONE";
    }
    // The names left to right, a hidden one in brackets.
    std::string Layout() const {
        std::string text;
        for (int i = 0; i < row->GetTransform()->ChildCount(); ++i) {
            GameObject* child = row->GetTransform()->GetChild(i)->GetGameObject();
            text += child->ActiveSelf() ? child->Name() : "(" + child->Name() + ")";
            // The space goes in only between two names, so the expected strings carry none at the
            // end.
            text += i + 1 < row->GetTransform()->ChildCount() ? " " : "";
        }
        return text;
    }

    GameObject* row = nullptr;
    std::vector<engine::Ref<MerrowinActivityType>> items;
};

// Each case starts from the row BAKERY JUICER PIZZA ICECREAM. With equal orders, ICECREAM_MAKER
// goes to index 0 first, then PIZZA_BURGER_PASTA goes to index 0 and pushes it to 1. With orders 9
// and -4 the buttons land at the last and first place, and each of the two records costs one
// logged line. An unknown name costs none.
TEST_F(HubLayoutTest, RecordsGoInAscendingOrderWithTheirVisibility) {
    struct Case {
        const char* name;
        std::vector<SubActivityData> records;
        const char* layout;
        long errors;
    };
    // Visible by default, so a case mentions visibility only where it hides a button.
    auto record = [](const char* name, int order, bool visible = true) {
        SubActivityData data;
        data.Name = name;
        data.Order = order;
        data.Visibility = visible;
        return data;
    };
    const Case kCases[] = {
        {"none", {}, "KIDS_BAKERY JUICER PIZZA_BURGER_PASTA ICECREAM_MAKER", 0},
        {"ascending, case-blind",
         {record("kids_bakery", 1), record("Juicer", 0, false)},
         "(JUICER) KIDS_BAKERY PIZZA_BURGER_PASTA ICECREAM_MAKER",
         0},
        {"equal orders: the later record ends there",
         {record("ICECREAM_MAKER", 0), record("PIZZA_BURGER_PASTA", 0)},
         "PIZZA_BURGER_PASTA ICECREAM_MAKER KIDS_BAKERY JUICER",
         0},
        {"an unknown name is skipped",
         {record("SANDWICH", 0), record("JUICER", 3)},
         "KIDS_BAKERY PIZZA_BURGER_PASTA ICECREAM_MAKER JUICER",
         0},
        {"orders outside the row go to its ends",
         {record("KIDS_BAKERY", 9), record("ICECREAM_MAKER", -4)},
         "ICECREAM_MAKER JUICER PIZZA_BURGER_PASTA KIDS_BAKERY",
         2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Back to the scene's layout.
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The cases share one row, so it has to be restored first. Going upwards through the
            // indexes works because the places below i are already settled when item i is moved.
            items[i]->GetTransform()->SetSiblingIndex(static_cast<int>(i));
            // The second case hides JUICER. Without this line its brackets would show up in the
            // layouts of the cases after it.
            items[i]->GetGameObject()->SetActive(true);
        }
        // Made anew for each case and after the reset, so the count below covers this one Apply
        // call.
        testsupport::LogCapture log;
        HubLayout::Apply(c.records, items, [](const MerrowinActivityType& item) { return Name(item.SubActivity); });
        EXPECT_EQ(Layout(), c.layout);
        // Only lines that contain "hub layout" count as errors; other output during the call does
        // not disturb the number.
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const std::string& line) { return line.find("hub layout") != std::string::npos; }),
                  c.errors);
    }
}

// One manager gets both texts: the unreadable one must leave activityData empty and log a single
// line, and the good one must still be read afterwards. FOOD lists three entries, of which the
// bare 7 is dropped, so JUICER moves from position 2 to position 1.
TEST_F(HubLayoutTest, TheLayoutRecordIsReadOrLeftEmptyWithOneLine) {
    auto* json = GameObject::Create("Json")->AddComponent<JsonManager>();
    testsupport::LogCapture log;
    json->StartManager("not a record");
    EXPECT_FALSE(json->activityData.has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
    json->StartManager(R"({"ActivityData":[{"Name":"FOOD","Order":0,"Visibility":true,
        "SubActivityData":[{"Name":"KIDS_BAKERY","Order":1,"Visibility":true},7,
                           {"Name":"JUICER","Order":0,"Visibility":false}]},
        {"Name":"arrangement","Order":1,"Visibility":true,"SubActivityData":[]}]})");
    ASSERT_TRUE(json->activityData.has_value());
    // Asserted rather than expected, because the next line indexes into the list.
    ASSERT_EQ(json->activityData->ActivityData.size(), 2u);
    const auto& food = json->activityData->ActivityData[0];
    ASSERT_EQ(food.SubActivityData.size(), 2u) << "the entry that is no object is skipped";
    EXPECT_EQ(food.SubActivityData[1].Name, "JUICER");
    EXPECT_FALSE(food.SubActivityData[1].Visibility);
}

// The menu scene with the hub placed in it, over the app's kept tracker and play statistics.
class CategoryHubTest : public testsupport::FoundationTest {
public:
    CategoryHubTest() {
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::EventSystem>();
        auto* kept = GameObject::Create("App");
        // Keeps the object alive over scene loads. The tests read tracker and statistics after a
        // game scene has replaced the menu, so these pointers must stay valid.
        engine::Object::DontDestroyOnLoad(kept);
        tracker = kept->AddComponent<ActivityTrackerManager>();
        statistics = kept->AddComponent<InGameAnalyticsManager>();
        AddressableManager::InstallSceneLoadedStep();
        // The builder runs on every load of the scene, which makes menuBuilds a count of how often
        // the menu was built. It captures the fixture by pointer and so may run only while the
        // fixture lives.
        engine::SceneRegistry::Register("MainMenu", [this] {
            ++menuBuilds;
            // What the way back left, before the rebuilt hub's entry slide marks it open again.
            builtAfterBack = {GameInitializer::IsMainmenu, MerrowinGameConstants::AUTOSCROLLISDONE};
            auto* root = GameObject::Create("MainMenu");
            // The root stays inactive until the whole tree and its components are in place, so
            // their set-up does not run on a half-built menu. The hub itself is switched on inside
            // it and comes alive with the root.
            root->SetActive(false);
            GameObject* canvas = engine::RectTransform::CreateObject("Canvas", root->GetTransform());
            canvas->AddComponent<engine::Canvas>();
            root->AddComponent<LevelTrackerManager>();
            CategoryHubTemplate::Build(canvas->GetTransform())->SetActive(true);
            root->SetActive(true);
        });
        // Each game's scene is registered with an empty builder: a tap can then load it and change
        // the active scene name without building a game.
        for (const auto& b : CategoryHubData::kButtons) engine::SceneRegistry::Register(b.scene, [] {});
    }
    // These flags are static and would carry over into the next test in the same process, so they
    // go back to fixed values here.
    ~CategoryHubTest() override {
        engine::Log::SetRunReportEnabled(false);
        GameInitializer::IsMainmenu = true;
        MerrowinGameConstants::AUTOSCROLLISDONE = false;
    }
    void EnterMenu() {
        scenes.LoadScene("MainMenu");
        Step(2);
    }
    MainPanel* Main() { return Kestrelwood::UI::UIFactory::Get<MainPanel>(); }
    // The back key test asks for this page after it has closed, so the search has to find it while
    // it is hidden too.
    FoodPanel* Food() { return GameObject::FindObjectOfType<FoodPanel>(true); }
    // Looks the object up by name at each call, since a reload replaces the menu's objects. The
    // assertion leaves only this helper; the calling test goes on after a missing name.
    void Tap(const char* name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        // The qualifier is needed because this class's own Tap hides the inherited one.
        WorldTest::Tap(*object);
    }
    // Compares whole lines, not parts of them, so the expected text must match to the last
    // character.
    long Count(const std::string& line) const { return std::count(log.Lines().begin(), log.Lines().end(), line); }

    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    ActivityTrackerManager* tracker = nullptr;
    InGameAnalyticsManager* statistics = nullptr;
    int menuBuilds = 0;
    // A copy of the two static flags, taken at the start of each menu build. Reading the statics
    // later would show what the rebuilt hub has made of them.
    struct Flags {
        bool isMainmenu, autoScrollDone;
    } builtAfterBack{};
    // As a member it exists before the constructor's body runs, so it also holds the lines logged
    // during set-up.
    testsupport::LogCapture log;
};

TEST_F(CategoryHubTest, TheMainPageOpensWhenTheMenuHasLoadedWithTheLevelBar) {
    struct Case {
        int level, stars;
        float fill;
    };
    for (const Case& c : {Case{1, 10, 0.4f}, Case{2, 10, 0.2f}}) {
        SCOPED_TRACE(c.level);
        // Both preferences are written before the menu loads, because the level tracker is created
        // by the scene builder and the page must already show them when it opens.
        engine::PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, c.level);
        engine::PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerStarKey, c.stars);
        EnterMenu();
        ASSERT_NE(Main(), nullptr);
        EXPECT_TRUE(Main()->IsActive());
        EXPECT_FLOAT_EQ(Main()->_starFillBar->FillAmount(), c.fill);
        EXPECT_EQ(Main()->_levelText->GetText(), std::to_string(c.level));
        EXPECT_EQ(engine::PlayerPrefs::GetEncryptedInt(MainPanel::kShownLevelKey, 0), c.level);
    }
}

// Three quick taps separate what happens per tap from what happens once. Each tap logs its
// selection, two for the bakery and one for the juicer, but only the first one decides the scene,
// the tracked activity and the single played count.
TEST_F(CategoryHubTest, ATileOpensItsPageAndADoubleTapOnAGamePulsesTwiceButLoadsOnce) {
    EnterMenu();
    Tap("FoodTile");
    Step();
    ASSERT_TRUE(Food()->IsActive());
    EXPECT_FALSE(Main()->IsActive());
    // Entering the menu has already counted as a load, so the result is taken as a difference from
    // here.
    const int loads = scenes.LoadCount();
    Tap("Bakery");
    Tap("Bakery");
    Tap("Juice");
    // The juicer's own loading sign appears although the bakery's load is the one that goes
    // through.
    EXPECT_TRUE(GameObject::Find("Juice")->GetTransform()->Find("Loading")->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == "BakeryMain"; }, 120));
    // A few frames more, so that a second load started late would still reach the count.
    Step(5);
    EXPECT_EQ(scenes.LoadCount() - loads, 1);
    EXPECT_EQ(Count("[analytics] hopscape selected pastry_chef"), 2);
    EXPECT_EQ(Count("[analytics] hopscape selected juicy_blast"), 1);
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_BAKERY);
    EXPECT_EQ(statistics->GetActivityPlayedCount(), 1);
}

// Runs the same page and back event twice. With IsMainmenu true, back only returns to the main
// page; with it false, back rebuilds the menu with both flags reset.
TEST_F(CategoryHubTest, TheBackKeyClosesThePageAndLeavesTheHubOnlyAfterItsEntrySlide) {
    for (bool entered : {false, true}) {
        SCOPED_TRACE(entered);
        EnterMenu();
        // The two positions differ on purpose: after leaving, 0.25 shows that the start position
        // was taken and 0.8 would show that the old one was kept.
        Main()->StartPosition = 0.25f;
        MainPanel::lastRectPosition = 0.8f;
        // True in both rounds, so the difference between them comes from IsMainmenu alone.
        MerrowinGameConstants::AUTOSCROLLISDONE = true;
        GameInitializer::IsMainmenu = !entered;
        Tap("FoodTile");
        Step();
        // Read after EnterMenu, which builds the menu itself, so only a rebuild caused by the back
        // event adds to it.
        const int builds = menuBuilds;
        GameInitializer::onAndroidBackClickedEvent.Invoke();
        Step();
        if (!entered) {
            EXPECT_TRUE(Main()->IsActive()) << "back on the main page";
            EXPECT_FALSE(Food()->IsActive());
            // Leaving takes some frames, so the build count is checked only after a wait.
            Step(20);
            EXPECT_EQ(menuBuilds, builds);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return menuBuilds == builds + 1; }, 60));
        EXPECT_TRUE(builtAfterBack.isMainmenu);
        EXPECT_FALSE(builtAfterBack.autoScrollDone);
        EXPECT_FLOAT_EQ(MainPanel::lastRectPosition, 0.25f)
            << "the row starts again at its start position, not where it was left";
    }
}

// With an empty list the arrows must leave text and index alone, and three presses log one line.
// With three languages the index starts at 0: left wraps to 2 (French), then right gives 0, 1, 2
// and wraps to 0 (English).
TEST_F(CategoryHubTest, TheSettingsLanguageArrowsWrapAndShowNothingWithoutLanguages) {
    EnterMenu();
    Tap("SettingsButton");
    Step();
    auto* settings = GameObject::FindObjectOfType<SettingPanel>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->IsActive());
    ASSERT_TRUE(settings->languages.empty()) << "nothing fills the list";
    log.Clear();
    for (const char* arrow : {"LeftArrow", "RightArrow", "RightArrow"}) Tap(arrow);
    EXPECT_EQ(settings->languageText->GetText(), "");
    EXPECT_EQ(settings->currentLangIndex, 0);
    EXPECT_EQ(Count("SettingPanel: no languages to show"), 1);

    settings->languages = {"English", "Spanish", "French"};
    struct Press {
        const char* arrow;
        const char* shown;
    };
    for (const Press& step :
         {Press{"LeftArrow", "French"}, Press{"RightArrow", "English"}, Press{"RightArrow", "Spanish"},
          Press{"RightArrow", "French"}, Press{"RightArrow", "English"}}) {
        Tap(step.arrow);
        EXPECT_EQ(settings->languageText->GetText(), step.shown) << step.arrow;
    }
}

// The hub's settings page and the menu's settings strip edit the same stored switches. Each press
// on the page is checked in four places: the page's red lines, the saved record, the strip's
// buttons and the change event.
TEST_F(CategoryHubTest, TheSettingsPageShowsAndChangesTheSameSwitchesAsTheStrip) {
    using Layer = AudioController::EAudioLayer;
    EnterMenu();
    engine::Ref<GameObject> opener = GameObject::Find("SettingsButton");
    ASSERT_TRUE(opener);
    // The menu's settings strip beside the hub, as the main menu has it.
    SettingsUI* strip = [] {
        auto* canvas = engine::RectTransform::CreateObject("StripCanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        // Inactive while the strip is built, so its set-up runs once everything is in place.
        canvas->SetActive(false);
        SettingsUI* settings = ParentAreaBuilder::Build(canvas->GetTransform());
        canvas->SetActive(true);
        return settings;
    }();
    // Lets the strip finish its first slide shut before anything is pressed.
    Step(40);
    // Takes a pointer to a member, so one lambda reads either of the strip's buttons.
    auto stripShows = [&](engine::Ref<engine::Button> SettingsUI::*button) {
        return (strip->*button)->GetGameObject()->GetComponent<SettingsItem>()->isOn;
    };
    // Reads the record back through Load instead of the copy in memory, which shows that a press
    // was really saved. A missing record or a layer without an entry counts as on.
    auto saved = [](Layer layer) {
        const auto record = LocalDataManager::Instance()->Load();
        const bool* on = record ? record->AudioLayerToggle.Find(layer) : nullptr;
        return !on || *on;
    };
    // The strip's gear rests over the hub's corner, so the page opens by its button's action.
    auto open = [&] { opener->GetComponent<engine::Button>()->OnClick().Invoke(); };
    int raised = 0;
    SettingsUI::OnBoolValueChanged.Add([&] { ++raised; });
    open();
    Step();
    auto* settings = GameObject::FindObjectOfType<SettingPanel>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->IsActive());
    EXPECT_FALSE(settings->sfxRedLine->ActiveSelf()) << "a new install has sound on";
    EXPECT_FALSE(settings->musicRedLine->ActiveSelf()) << "and music on";
    // The red line that marks a switch as off is a child of its button, so the button is reached
    // through the line's parent.
    auto buttonOf = [](const engine::Ref<GameObject>& line) { return line->GetTransform()->Parent()->GetGameObject(); };
    // The two last fields are the state expected after the press. The table goes sound off, music
    // off, sound on, music on, so a press that also touched the other switch would show.
    struct Press {
        bool sound;  // else music
        bool soundOn, musicOn;
    };
    for (const Press& press :
         {Press{true, false, true}, Press{false, false, false}, Press{true, true, false}, Press{false, true, true}}) {
        SCOPED_TRACE(press.sound ? "sound" : "music");
        raised = 0;
        buttonOf(press.sound ? settings->sfxRedLine : settings->musicRedLine)
            ->GetComponent<engine::Button>()
            ->OnClick()
            .Invoke();
        EXPECT_EQ(settings->sfxRedLine->ActiveSelf(), !press.soundOn);
        EXPECT_EQ(settings->musicRedLine->ActiveSelf(), !press.musicOn);
        EXPECT_EQ(saved(Layer::Sound), press.soundOn);
        EXPECT_EQ(saved(Layer::Music), press.musicOn);
        EXPECT_EQ(stripShows(&SettingsUI::SoundButton), press.soundOn);
        EXPECT_EQ(stripShows(&SettingsUI::MusicButton), press.musicOn);
        EXPECT_EQ(raised, 1);
    }
    // A change made on the strip shows at the page's next opening.
    strip->ToggleMusic();
    strip->ReflectSettings();
    settings->OnBackKeyPressed();
    // The page gets time to close, so the next press is a true opening.
    Step(30);
    open();
    Step();
    EXPECT_TRUE(settings->musicRedLine->ActiveSelf());
}

}  // namespace
