/*
 * Runs the variant picker of the game scenes, from the tap on a variant's button to the start of
 * the phase after it. Build makes a small scene from one row of the table, and the tests tap
 * through OnItemSelected. A tap's trail is read in several places: the captured log, the activity
 * tracker, the sub-menu mark in PlayerPrefs, the button's scale and the count of phase starts.
 * Tests that build more than once call Tear in between, because the scene root and the tracker's
 * static pointer outlast a pass.
 */
#include "activity_framework/variant_selection/VariantSelectionPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "activity_framework/phases/BaseGameController.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/variant_selection/VariantSelectionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using com::Merrowin::Core::BaseGameController;
using com::Merrowin::Core::Phase;
using com::Merrowin::Core::VariantSelectionPhase;
using engine::GameObject;
using Row = VariantSelectionRow;

// The phase after the picker: notes when it starts.
class NextPhase : public Phase {
public:
    void StartPhase() override {
        Phase::StartPhase();
        ++starts;
    }
    // Stays 0 until the picker hands over; a value above 1 would mean that the phase was opened
    // twice.
    int starts = 0;
};

// A game scene as a builder places one: the picker with one button and one hidden badge per variant plus
// one button past the game's value list, the phase after it, the activity tracker and the controller.
class VariantSelectionTest : public servicestest::AdsFixture {
public:
    // The pointer is static and outlives the fixture; cleared, it cannot lead the next test to
    // this one's tracker.
    ~VariantSelectionTest() override { CheckingActivityName::Instances = nullptr; }

    // `shown`: the badges the scene places showing, by variant.
    void Build(const Row& row, const std::vector<bool>& shown = {}) {
        root = GameObject::Create(row.scene);
        root->SetActive(false);
        picker = GameObject::Create("Selection Phase", root->GetTransform())->AddComponent<VariantSelectionPhase>();
        // Keeps the address of the caller's row, so the row has to live as long as the picker; the
        // table's rows do.
        picker->row = &row;
        picker->GetGameObject()->SetActive(false);
        // The <= makes one button more than there are values: KidsRoomArrangement has 3 values, so
        // it gets buttons 0 to 3, and index 3 has no value.
        for (std::size_t i = 0; i <= row.values.size(); ++i) {
            GameObject* button = GameObject::Create("Variant" + std::to_string(i), picker->GetTransform());
            GameObject* badge = GameObject::Create("RewardAd", button->GetTransform());
            // Variants beyond the end of shown get a hidden badge, so an empty list hides them
            // all.
            badge->SetActive(i < shown.size() && shown[i]);
            picker->SubMenuButtons.push_back(button);
            picker->RewardAdIcons.push_back(badge);
        }
        next = GameObject::Create("Decoration Phase", root->GetTransform())->AddComponent<NextPhase>();
        next->GetGameObject()->SetActive(false);
        tracker = root->AddComponent<CheckingActivityName>();
        game = root->AddComponent<BaseGameController>();
        // The order is the order of play: the picker comes first. The casts give the list one
        // element type, which the loop needs.
        for (Phase* phase : {static_cast<Phase*>(picker), static_cast<Phase*>(next)}) {
            phase->Init(game);
            game->phases.push_back(phase);
        }
        // Starts at 1, so the 0 that the tests read after Build must have been written when the
        // picker opened.
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
        root->SetActive(true);
        Step();
    }
    void Tear() {
        engine::Object::DestroyImmediate(root);
        CheckingActivityName::Instances = nullptr;
        Step();
    }
    // The map's category `name`, marking the given variant positions.
    void PlaceMap(const std::string& name, const std::vector<bool>& marks) {
        NewRemoteServices::ENABLE_REWARD_AD = true;
        // Made once and kept, since Tear destroys only the scene's root; later calls just replace
        // its list with the one category.
        if (!map) {
            map = GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
            engine::Object::DontDestroyOnLoad(map->GetGameObject());
            Step();
        }
        RewardAdJsonController::CategoryData data;
        data.name = name;
        for (bool mark : marks) data.sub_categories.push_back(RewardAdJsonController::SubCategoryData{"", mark});
        map->categoriesList = {data};
    }
    std::vector<bool> Badges() const {
        std::vector<bool> shown;
        for (const auto& badge : picker->RewardAdIcons) shown.push_back(badge->ActiveSelf());
        return shown;
    }
    // The pickers' events: "[analytics] <key> selected <value>", the value starting with the key.
    long Selections() const {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            for (const Row& row : VariantSelectionTable::kRows) {
                const std::string key = row.analyticsKey;
                // Calling rfind with position 0 tests for a prefix. Other analytics lines do not
                // count, as the value must repeat the key and an underscore, as in "architect
                // selected architect_dining_room".
                if (line.rfind("[analytics] " + key + " selected " + key + "_", 0) == 0) return true;
            }
            return false;
        });
    }
    // The -1 tells a mark that was never written from the 0 and 1 the tests expect.
    int SubMenu() const { return engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, -1); }
    float ScaleOf(int i) const {
        return picker->SubMenuButtons[static_cast<std::size_t>(i)]->GetTransform()->LocalScale().x;
    }

    testsupport::LogCapture log;
    GameObject* root = nullptr;
    VariantSelectionPhase* picker = nullptr;
    NextPhase* next = nullptr;
    CheckingActivityName* tracker = nullptr;
    BaseGameController* game = nullptr;
    RewardAdJsonController* map = nullptr;
};

TEST_F(VariantSelectionTest, TheTableHoldsTheFourteenGamesWithOneValuePerVariant) {
    struct Case {
        const char* scene;
        const char* key;
        std::size_t variants;
        bool gated;
    };
    const Case kCases[] = {
        {"KidsRoomArrangement", "architect", 3, true},
        {"KidsMusicMain", "music_maestro", 4, false},
        {"JuicerMain", "juicy_blast", 4, true},
        {"FlowerShopNew", "cute_florist", 3, true},
        {"BakeryMain", "pastry_chef", 3, true},
        {"IcecreamMaker", "ice_delight", 3, true},
        {"BirthdayPartyArrangement", "party_planner", 3, true},
        {"FarmAnimals", "farmer", 3, true},
        {"PBPMain", "wonder_chef", 3, true},
        {"KidsDressingMain", "fashion_kid", 2, true},
        {"KidsSaloon", "stylist", 4, true},
        {"PetSaloonMain", "pet_saloon", 7, true},
        {"VehicleAssemblyNew", "junior_mechanic", 4, true},
        {"VehicleWash", "car_spa", 4, true},
    };
    // Equal counts, together with the lookup of each scene below, leave no room for a row the
    // cases do not name.
    ASSERT_EQ(std::size(kCases), VariantSelectionTable::kRows.size());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        const Row* row = VariantSelectionTable::Find(c.scene);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->analyticsKey, c.key);
        EXPECT_EQ(row->values.size(), c.variants);
        EXPECT_EQ(row->gateCategory != nullptr, c.gated);
        // Selections relies on this prefix to recognise a picker's event.
        for (const char* value : row->values) EXPECT_EQ(std::string(value).rfind(std::string(c.key) + "_", 0), 0u);
    }
    EXPECT_EQ(VariantSelectionTable::Find("BabyPhoneMain"), nullptr) << "the baby phone has its own section picker";
}

// Every row played through: the tap on its last variant logs that variant's value, pulses the button to s
// at t and back, and opens the variant at 2t (+ the bakery's wait); the button past the value list logs
// nothing and still opens.
TEST_F(VariantSelectionTest, EachGamesTapLogsPulsesAndOpensTheVariantOnTime) {
    struct Timing {
        const char* scene;
        double toNextPhase;
    };
    // Rows not named here open after 0.8 s, which is twice a 0.4 s pulse; JuicerMain's 1.6 s is
    // twice 0.8 s.
    const Timing kTimings[] = {{"BakeryMain", 1.55}, {"JuicerMain", 1.6}, {"PBPMain", 1.2}};
    for (const Row& row : VariantSelectionTable::kRows) {
        // For a row with 3 values the taps are 2, the last one with a value, and 3, the button
        // past the list.
        for (const int tapped : {static_cast<int>(row.values.size()) - 1, static_cast<int>(row.values.size())}) {
            SCOPED_TRACE(std::string(row.scene) + " variant " + std::to_string(tapped));
            const bool valued = tapped < static_cast<int>(row.values.size());
            double expected = 0.8;
            for (const Timing& t : kTimings) {
                if (std::string(t.scene) == row.scene) expected = t.toNextPhase;
            }
            Build(row);
            log.Clear();
            EXPECT_EQ(SubMenu(), 0) << "the picker shows: back leaves the game";
            picker->OnItemSelected(tapped);
            EXPECT_EQ(LocalDataManager::Instance()->SaveData().hopscapeSubActivityName, row.analyticsKey);
            if (valued) {
                const std::string value = row.values[static_cast<std::size_t>(tapped)];
                EXPECT_TRUE(log.Contains("[analytics] " + std::string(row.analyticsKey) + " selected " + value));
                EXPECT_EQ(tracker->Currentlyselected_activityName.value_or(""), value);
            } else {
                EXPECT_EQ(Selections(), 0);
                EXPECT_FALSE(tracker->Currentlyselected_activityName.has_value());
            }
            Seconds(row.pulseSeconds);
            EXPECT_NEAR(ScaleOf(tapped), row.pulseScale, 0.03f) << "the peak of the pulse";
            // One pulse time has passed so far, so this stops 0.05 s before the opening and the
            // next wait ends 0.05 s after it: for 0.8 s that is 0.75 s and 0.85 s.
            Seconds(expected - row.pulseSeconds - 0.05);
            EXPECT_EQ(next->starts, 0) << "too early";
            EXPECT_EQ(SubMenu(), 0);
            Seconds(0.1);
            EXPECT_EQ(next->starts, 1);
            EXPECT_EQ(SubMenu(), 1) << "inside a variant: back returns to the picker";
            EXPECT_EQ(game->SelectedItemId(), tapped);
            EXPECT_NEAR(ScaleOf(tapped), 1.0f, 1e-3f) << "back to its size";
            Tear();
        }
    }
}

TEST_F(VariantSelectionTest, ASecondTapWhileTheFirstPulsesChangesNothing) {
    Build(*VariantSelectionTable::Find("KidsRoomArrangement"));
    picker->OnItemSelected(2);
    // Half of the 0.4 s the button takes to reach its peak, so the second tap lands while the
    // first is under way.
    Seconds(0.2);
    log.Clear();
    picker->OnItemSelected(0);
    Seconds(1.0);
    EXPECT_EQ(Selections(), 0) << "no second event";
    EXPECT_EQ(tracker->Currentlyselected_activityName.value_or(""), "architect_bed_room");
    EXPECT_EQ(game->SelectedItemId(), 2);
    EXPECT_EQ(next->starts, 1);
    EXPECT_NEAR(ScaleOf(0), 1.0f, 1e-6f) << "the second button never pulsed";
}

TEST_F(VariantSelectionTest, ATapWithoutItsButtonIsIgnoredWithOneLogLine) {
    Build(*VariantSelectionTable::Find("FarmAnimals"));
    // FarmAnimals has 3 values and so 4 buttons, 0 to 3: 4 is the first index past them, and -1
    // lies just below.
    for (const int index : {-1, 4, 99}) {
        SCOPED_TRACE(index);
        log.Clear();
        picker->OnItemSelected(index);
        EXPECT_TRUE(log.Contains("no button for variant " + std::to_string(index)));
        EXPECT_EQ(Selections(), 0);
    }
    Seconds(1.0);
    EXPECT_EQ(next->starts, 0);
    EXPECT_FALSE(picker->IsChosen()) << "a real tap still counts";
}

TEST_F(VariantSelectionTest, BadgesFollowTheMapOnlyInTheMerrowinEdition) {
    struct Case {
        const char* name;
        bool hopscape;
        const char* scene;
        const char* category;
        std::vector<bool> badges;
    };
    const Case kCases[] = {
        {"merrowin", true, "KidsRoomArrangement", "Architect", {false, true, false, false}},
        {"merrowin, another game's category", true, "KidsRoomArrangement", "Farmer", {false, false, false, false}},
        {"mossy pip: untouched", false, "KidsRoomArrangement", "Architect", {true, false, false, false}},
        {"no gate at all", true, "KidsMusicMain", "Architect", {true, false, false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Edition and map are set before Build, because the badges are settled when the picker
        // opens and are read right after.
        LocalDataManager::Instance()->IsHopscape = c.hopscape;
        PlaceMap(c.category, {false, true, false});
        // The first badge left showing by the scene tells whether the refresh touched the badges at all.
        Build(*VariantSelectionTable::Find(c.scene), {true});
        // With {true} as the start, a refresh with marks {false, true, false} moves the badge from
        // variant 0 to 1, another game's category hides them all, and an untouched picker keeps
        // variant 0. The extra button's badge makes 4 entries for KidsRoomArrangement and 5 for
        // KidsMusicMain.
        EXPECT_EQ(Badges(), c.badges);
        Tear();
    }
}

TEST_F(VariantSelectionTest, ABadgedVariantShowsTheAdFirstAndIsChosenAfterIt) {
    network->Script().defaultUnit.fill = true;
    platform::AdShowScript longAd;
    // 3 s keep the ad up during the 1 s check below, which is itself longer than the 0.8 s a plain
    // tap needs to open the phase.
    longAd.closeAfterSeconds = 3.0;
    network->Script().shows = {{platform::AdKind::RewardedInterstitial, longAd}};
    PlaceAndStart();
    driver->InitializeRewardedAd();
    Step(5);
    PlaceMap("Architect", {false, true, false});
    Build(*VariantSelectionTable::Find("KidsRoomArrangement"));
    ASSERT_EQ(Badges(), (std::vector<bool>{false, true, false, false}));
    log.Clear();
    picker->OnItemSelected(1);
    ASSERT_TRUE(network->ShowingFullScreen());
    picker->OnItemSelected(1);
    // One repeat and one other variant: neither may replace the waiting choice or ask for another
    // ad.
    picker->OnItemSelected(2);
    Seconds(1.0);
    EXPECT_EQ(Selections(), 0) << "nothing is logged behind the ad";
    EXPECT_NEAR(ScaleOf(1), 1.0f, 1e-6f) << "no pulse behind the ad";
    ASSERT_TRUE(StepUntilNoAd());
    Step(2);
    EXPECT_EQ(Selections(), 1);
    EXPECT_TRUE(log.Contains("[analytics] architect selected architect_dining_room"));
    // The pulse starts only after the ad, so the 0.8 s to the next phase count from there.
    Seconds(0.85);
    EXPECT_EQ(next->starts, 1);
    EXPECT_EQ(game->SelectedItemId(), 1);
    EXPECT_EQ(network->Calls().Count("Show"), 1u) << "one ad for the taps behind it";
}

TEST_F(VariantSelectionTest, WithoutAnAdTheBadgedVariantStillOpens) {
    // Unlike the test above, nothing starts the ads here, so variant 0 gets its badge while no ad
    // is ready to show.
    PlaceMap("Architect", {true, false, false});
    Build(*VariantSelectionTable::Find("KidsRoomArrangement"));
    ASSERT_TRUE(Badges()[0]);
    picker->OnItemSelected(0);
    Seconds(0.85);
    EXPECT_EQ(next->starts, 1);
    EXPECT_EQ(game->SelectedItemId(), 0);
}

}  // namespace
