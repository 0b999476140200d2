/*
 * Runs the rewarded-ad map against a local content server, from fetching the file to answering
 * which categories and items are marked. The routine reads a cached copy or downloads a new one,
 * depending on the stored version, and fills a list in memory. Item answers refer to the category
 * last chosen through GetCategoryData, so that call has to come first. Marks cleared during a run
 * change only the list, and a global switch turns both the answers and the changes off.
 */
#include "services/rewarded_ads/RewardAdJsonController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ContentServerTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"

namespace {

constexpr const char* kRemoteName = "RewardAd.json";

// "Stylist" comes twice: lookups take the first, the main status the last.
constexpr const char* kMap = R"({"common_attributes":{"ingame_count":2},
 "categories":[
  {"name":"Activity","ad_display":false,"sub_cat_count":3,
   "sub_categories":[{"sub_name":"Coloring","ad_display":false},{"sub_name":"Puzzle","ad_display":true},
                     {"sub_name":"JoinDots","ad_display":true}]},
  {"name":"Stylist","ad_display":false,"sub_cat_count":3,
   "sub_categories":[{"sub_name":"Hair","ad_display":false},{"sub_name":"Nails","ad_display":true},
                     {"sub_name":"Makeup","ad_display":true}]},
  {"name":"Stylist","ad_display":true,"sub_cat_count":1,"sub_categories":[{"sub_name":"Hair","ad_display":true}]},
  {"name":"CarSpa","ad_display":true,"sub_categories":[null]}]})";

// Here "Activity" is marked, while in the map above it is not, so its status tells which of the
// two files was loaded.
constexpr const char* kOtherMap =
    R"({"categories":[{"name":"Activity","ad_display":true,"sub_categories":[{"sub_name":"Coloring","ad_display":true}]}]})";

class RewardAdJsonControllerTest : public testsupport::ContentServerTest {
protected:
    void SetUp() override {
        ContentServerTest::SetUp();
        // The data path comes before the preference store and the component, so that what they
        // keep lands in the folder of this test.
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        NewRemoteServices::ENABLE_REWARD_AD = true;
        NewRemoteServices::REWARD_AD_JSON_LINK = Url(kRemoteName);
        gate = engine::GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
        Step();
    }

    // One version fetch's run of the routine, to its end.
    void Download() {
        // The counter is compared right after the start, before any frame: a coroutine runs up to
        // its first wait at once. A failed ASSERT in this helper ends only the helper, and the
        // calling test goes on.
        const int before = gate->DownloadJsonCalls();
        gate->StartCoroutine(gate->DownloadJson());
        ASSERT_EQ(gate->DownloadJsonCalls(), before + 1);
        // One frame lets the request begin; otherwise the wait below could see no active request
        // and finish too early.
        Step();
        ASSERT_TRUE(StepUntil([&] { return world.Service<engine::HttpClient>().ActiveCount() == 0; }));
        // The routine still has to read, parse and store the answer after the transfer has ended.
        Step(3);
    }
    // The cached file is there only after a map was accepted, so its existence stands for a good
    // end of the routine.
    bool Settled() const { return std::filesystem::exists(RewardAdJsonController::FilePath()); }
    std::size_t Requests() const { return server.RequestLog().size(); }
    // A missing file gives an empty string, not an error.
    std::string Cached() const {
        std::ifstream file(RewardAdJsonController::FilePath());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // A fresh list, as after a restart of the app.
    void Restart() {
        // The old component goes at once, so two never live side by side. The cached file, the
        // preferences and the static settings stay, as they would across a restart.
        engine::Object::DestroyImmediate(gate->GetGameObject());
        gate = engine::GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
        Step();
    }
    // The answers are collected inside the continuation and returned straight after, which relies
    // on GetCategoryData running it before it returns.
    std::vector<bool> SubStatuses(const std::string& category, int positions) {
        std::vector<bool> answers;
        gate->GetCategoryData(category, [&] {
            for (int i = 0; i < positions; ++i) answers.push_back(gate->GetSubGategoryAdStatus(i));
        });
        return answers;
    }

    // Owned by its game object; Restart() replaces it, so a copy of this pointer must not be kept
    // across that call.
    RewardAdJsonController* gate = nullptr;
};

TEST_F(RewardAdJsonControllerTest, AnswersPerCategoryAndItem) {
    Serve(kRemoteName, kMap);
    Download();
    // Both "Stylist" entries are kept as separate elements; duplicates are not merged.
    ASSERT_EQ(gate->categoriesList.size(), 4u);
    // Comes from ingame_count in the common attributes.
    EXPECT_EQ(gate->leftOptionItemsCount, 2);

    struct Case {
        const char* category;
        bool marked;
        std::vector<bool> items;  // positions 0..3; past the last answers false
    };
    // For "Stylist", position 0 tells the two entries apart: "Hair" is unmarked in the first and
    // marked in the last, and the answer is false. The main status is true although the first
    // entry says false, so it comes from the last.
    const Case kCases[] = {
        {"Activity", false, {false, true, true, false}},
        {"Stylist", true, {false, true, true, false}},      // items of the first, mark of the last
        {"CarSpa", true, {false, false, false, false}},     // an empty item entry carries no mark
        {"stylist", false, {false, false, false, false}},   // letter case counts
        {"Learning", false, {false, false, false, false}},  // not in the file
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(gate->GetMainGategoryAdStatus(c.category), c.marked) << c.category;
        EXPECT_EQ(SubStatuses(c.category, 4), c.items) << c.category;
    }
    // An empty continuation is accepted. The call chooses a category with three items, so the
    // negative position below is refused for its own sake and not for lack of a category.
    gate->GetCategoryData("Activity", {});
    EXPECT_FALSE(gate->GetSubGategoryAdStatus(-1));
}

TEST_F(RewardAdJsonControllerTest, TheContinuationRunsWhetherOrNotTheCategoryIsKnown) {
    Serve(kRemoteName, kMap);
    Download();
    // The repeated name shows that choosing the current category again still runs the
    // continuation; "Farmer" is in no entry.
    for (const char* name : {"Activity", "Activity", "Farmer"}) {
        int runs = 0;
        gate->GetCategoryData(name, [&] { ++runs; });
        EXPECT_EQ(runs, 1) << name;
    }
    // The unknown name came last and clears the choice, so later item questions cannot be answered
    // from "Activity".
    EXPECT_EQ(gate->CurrentCategory(), nullptr);
}

TEST_F(RewardAdJsonControllerTest, ClearedMarksLastForTheRunAndTheFileKeepsThem) {
    Serve(kRemoteName, kMap);
    Download();
    // Position 1 is "Nails" in the first entry, so the items go from false, true, true to false,
    // false, true.
    gate->ChangeSubcategoryAdStatus("Stylist", 1);
    gate->ChangeMainCategoryAdStatus("Stylist");
    EXPECT_EQ(SubStatuses("Stylist", 3), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(gate->GetMainGategoryAdStatus("Stylist")) << "both entries of the name are cleared";
    // The file still holds the downloaded text, which is why the marks are back after the restart
    // below.
    EXPECT_EQ(Cached(), kMap);

    Restart();
    Download();
    EXPECT_EQ(SubStatuses("Stylist", 3), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(gate->GetMainGategoryAdStatus("Stylist"));
}

TEST_F(RewardAdJsonControllerTest, WithTheGateSwitchedOffNothingIsMarkedOrChanged) {
    Serve(kRemoteName, kMap);
    Download();
    // Switched off only after the map was loaded, so the false answers come from the switch and
    // not from an empty list.
    NewRemoteServices::ENABLE_REWARD_AD = false;
    EXPECT_FALSE(gate->GetMainGategoryAdStatus("Stylist"));
    EXPECT_EQ(SubStatuses("Activity", 3), (std::vector<bool>{false, false, false}));
    // These changes are dropped, not put off: once the switch is on again, the marks are as they
    // were loaded.
    gate->ChangeMainCategoryAdStatus("Stylist");
    gate->ChangeSubcategoryAdStatus("Activity", 1);
    NewRemoteServices::ENABLE_REWARD_AD = true;
    EXPECT_TRUE(gate->GetMainGategoryAdStatus("Stylist"));
    EXPECT_EQ(SubStatuses("Activity", 3), (std::vector<bool>{false, true, true}));
}

TEST_F(RewardAdJsonControllerTest, TheCacheIsKeptWithinAVersionAndReplacedAfterAVersionChange) {
    Serve(kRemoteName, kMap);
    // The stored version and the configured one agree, so a cached copy would be good enough; the
    // first run still makes a request because there is no file yet.
    engine::PlayerPrefs::SetFloat(ConfigManager::kRewardAdVersionKey, 3.0f);
    LocalDataManager::Instance()->SaveData().ConfigVersion = 3.0f;
    Download();
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(Cached(), kMap);

    // The server now offers another map, so an unwanted download would show both in the request
    // count and in the "Activity" mark.
    Serve(kRemoteName, kOtherMap);
    Restart();
    Download();
    EXPECT_EQ(Requests(), 1u) << "the same version reads the cached copy";
    EXPECT_FALSE(gate->GetMainGategoryAdStatus("Activity"));

    // Now 4 stands against the stored 3, which makes the cached copy outdated. After the download
    // the stored version has to follow, or each later start would fetch again.
    LocalDataManager::Instance()->SaveData().ConfigVersion = 4.0f;
    Restart();
    Download();
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(Cached(), kOtherMap);
    EXPECT_TRUE(gate->GetMainGategoryAdStatus("Activity"));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ConfigManager::kRewardAdVersionKey), 4.0f);
}

TEST_F(RewardAdJsonControllerTest, AFailedDownloadMarksNothingAndKeepsWhatWasRead) {
    Serve(kRemoteName, kMap);
    Download();
    // Without the cached copy the routine has to go to the server, where the fault is waiting.
    std::filesystem::remove(RewardAdJsonController::FilePath());
    server.SetFault("/RewardAd.json", contentserver::ContentServer::Fault::ServerError);
    Download();
    EXPECT_FALSE(Settled());
    EXPECT_EQ(gate->categoriesList.size(), 4u) << "the categories stay as they were";

    // The fault is still set and the new component starts with an empty list, so this time there
    // is nothing earlier to fall back on.
    Restart();
    Download();
    EXPECT_TRUE(gate->categoriesList.empty());
    EXPECT_FALSE(gate->GetMainGategoryAdStatus("Stylist"));
    int runs = 0;
    gate->GetCategoryData("Stylist", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(RewardAdJsonControllerTest, AMapThatIsNotJsonMarksNothingAndIsFetchedAgainNextTime) {
    struct Case {
        const char* name;
        bool cachedBeforehand;  // the damaged copy is already in the data folder
    };
    for (const Case c : {Case{"downloaded", false}, Case{"cached", true}}) {
        SCOPED_TRACE(c.name);
        // The first round ends with a good copy on disk, which would otherwise spare the second
        // round its download.
        std::filesystem::remove(RewardAdJsonController::FilePath());
        Serve(kRemoteName, "<html>Not here</html>");
        if (c.cachedBeforehand) {
            // The temporary stream closes at the end of the statement, so the cut-off text is
            // fully on disk before the component reads it.
            std::ofstream(RewardAdJsonController::FilePath()) << "{\"categories\":[{\"name\":";
        }
        Restart();
        const auto requestsBefore = Requests();
        Download();
        EXPECT_TRUE(gate->categoriesList.empty());
        EXPECT_FALSE(gate->GetMainGategoryAdStatus("Stylist"));
        EXPECT_EQ(SubStatuses("Activity", 3), (std::vector<bool>{false, false, false}));
        EXPECT_FALSE(Settled()) << "nothing damaged is kept";

        Serve(kRemoteName, kMap);
        Download();
        // A damaged download costs two requests, the bad one and the good one. A damaged cached
        // copy is read without a request and removed, so only the second run asks the server: one.
        EXPECT_EQ(Requests(), requestsBefore + (c.cachedBeforehand ? 1u : 2u));
        EXPECT_TRUE(gate->GetMainGategoryAdStatus("Stylist"));
        EXPECT_EQ(Cached(), kMap);
    }
}

}  // namespace
