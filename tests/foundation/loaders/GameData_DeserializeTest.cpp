/*
 * Checks how GameData_Deserialize finds its activity table: from the cloud record when online,
 * else from the cached copy in the player preferences, else from a bundled resource. StartParsing
 * begins the search, OnSuccess and OnFail take the cloud's answer, and Get_Bubble reads the loaded
 * table. The table, the flags and the instance are static, so the fixture resets them around each
 * test. The cached copy is parsed within the call, while the resource needs a few frames, which
 * decides where the tests step.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/loaders/GameData_Deserialize.h"
#include "platform/cloud_records/CloudRecordStore.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/cloud/PlayerPrefsService.h"

namespace {

using brm::PlayerLocalDataStore::PlayerPrefsService;

// The three tables differ in content, so the loaded one shows which source it came from.
constexpr const char* kCloudTable = R"({"bubbles":{"Video":{"m":3,"s":-2},"Story":{"c":7}}})";
constexpr const char* kCachedTable = R"({"bubbles":{"Video":{"m":11}}})";
constexpr const char* kResourceTable = R"({"bubbles":{"PuzzleActivity":{"l":5}}})";

// Static state outlives a test. A leftover _instance would point to an object of an earlier world,
// and a leftover table would pass for a fresh load.
void ResetStatics() {
    GameData_Deserialize::IsParsed = false;
    GameData_Deserialize::ParseComplete = nullptr;
    GameData_Deserialize::ParseStart = nullptr;
    GameData_Deserialize::GameData.reset();
    GameData_Deserialize::_instance = nullptr;
}

class GameData_DeserializeTest : public testsupport::FoundationTest {
public:
    GameData_DeserializeTest() {
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        world.Service<platform::Platform>().Configure(settings);
        setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1);
        engine::Log::SetAppLogEnabled(true);
        ResetStatics();
        // Must follow ResetStatics, which clears the handler. It captures this test, so the
        // destructor resets again before the fixture is gone.
        GameData_Deserialize::ParseComplete = [this] { ++completed; };
    }
    ~GameData_DeserializeTest() override {
        unsetenv("MERROWIN_RESOURCES");
        engine::Log::SetAppLogEnabled(false);
        ResetStatics();
    }

    void SetOnline(bool online) {
        auto& reachability = world.Service<platform::Platform>().Get<platform::Reachability>();
        dynamic_cast<platform::LocalReachability&>(reachability).ForceProbe(online);
    }
    void PutCloudRecord(const std::string& json) {
        // Written without a completion callback; the two steps give the store time to take the
        // record in before a test reads it.
        world.Service<platform::Platform>().Get<platform::CloudRecordStore>().Set("performance_json/", json, nullptr);
        Step(2);
    }
    void PutResource(const std::string& json) {
        std::filesystem::create_directories(resources.Path() / "GameData");
        std::ofstream(resources.Path() / "GameData" / "abc_performance.json") << json;
    }
    GameData_Deserialize* Loader() {
        auto* loader = GameData_Deserialize::instance();
        // The ASSERT macros return without a value, so they can't be used in a function that
        // returns one; the check is therefore an EXPECT.
        EXPECT_NE(loader, nullptr);
        return loader;
    }
    static std::string Loaded() {
        // The word "none" can't be mistaken for a table, so a failed comparison shows that nothing
        // was loaded.
        return GameData_Deserialize::GameData ? GameData_Deserialize::GameData->ToJson() : std::string("none");
    }
    // Parsing and writing again brings the text into the form Loaded() gives, so spacing and
    // left-out zero weights do not matter. The text must be a valid table, as the result is used
    // unchecked.
    static std::string Table(const char* json) { return GameRoot::Parse(json)->ToJson(); }

    testsupport::TempDir resources;
    testsupport::LogCapture log;
    int completed = 0;
};

TEST(GameRootTest, ReadsTheTenActivitiesAndLeavesMissingWeightsAtZero) {
    const auto root =
        GameRoot::Parse(R"({"bubbles":{"ShadowMatchActivity":{"m":1,"o":2,"e":3,"l":4,"a":5,"i":6,"c":7,"s":8},
        "Story":{"s":-2147483648},"Video":{}}})");
    ASSERT_TRUE(root);
    // The braces list the weights in the order m, o, e, l, a, i, c, s, as the values 1 to 8 show.
    EXPECT_EQ(root->bubbles.ShadowMatchActivity, (Activity{1, 2, 3, 4, 5, 6, 7, 8}));
    // The smallest 32-bit integer must still be accepted; one less is refused in the next test.
    EXPECT_EQ(root->bubbles.Story.s, -2147483648);
    EXPECT_EQ(root->bubbles.Video, Activity{});
    EXPECT_EQ(GameRoot::Parse(root->ToJson()), root);
    EXPECT_EQ(GameRoot::Parse("{}"), GameRoot{});
}

// One bad value refuses the whole table instead of leaving that weight at zero. The last two
// numbers lie just outside the 32-bit range, which ends at 2147483647 and -2147483648.
TEST(GameRootTest, RefusesTextsThatAreNoTable) {
    testsupport::LogCapture log;
    for (const char* text :
         {"", "not json", "[1,2]", R"({"bubbles":[]})", R"({"bubbles":{"Video":7}})",
          R"({"bubbles":{"Video":{"m":"3"}}})", R"({"bubbles":{"Video":{"m":1.5}}})",
          R"({"bubbles":{"Video":{"m":2147483648}}})", R"({"bubbles":{"Video":{"m":-2147483649}}})"}) {
        EXPECT_FALSE(GameRoot::Parse(text)) << text;
    }
}

TEST_F(GameData_DeserializeTest, OnlineTheCloudRecordIsLoadedAndKeptAsTheCachedCopy) {
    SetOnline(true);
    PutCloudRecord(kCloudTable);
    Loader()->StartParsing();
    Step(3);
    EXPECT_EQ(Loaded(), Table(kCloudTable));
    EXPECT_TRUE(GameData_Deserialize::IsParsed);
    EXPECT_EQ(completed, 1);
    // Compared as parsed tables, so the cached text may be formatted differently from the cloud
    // record.
    EXPECT_EQ(GameRoot::Parse(PlayerPrefsService::GetStringValue("performance_local_json")),
              GameData_Deserialize::GameData);
    EXPECT_TRUE(log.Contains("Received Data :"));
}

// An answer that is no table, or no answer, must not spoil the cached copy and falls back offline.
TEST_F(GameData_DeserializeTest, AnUnreadableOrFailedCloudAnswerKeepsTheCachedCopyAndFallsBackToIt) {
    PlayerPrefsService::SetStringValue("performance_local_json", kCachedTable);
    auto* loader = Loader();
    for (const char* answer : {"not json at all", "", "[]"}) {
        // Cleared in each round, or the table from the round before would hide a fallback that did
        // not happen.
        GameData_Deserialize::GameData.reset();
        // No step follows, because the fallback to the cached copy is parsed within the call.
        loader->OnSuccess(answer);
        EXPECT_EQ(Loaded(), Table(kCachedTable)) << answer;
        EXPECT_EQ(PlayerPrefsService::GetStringValue("performance_local_json"), kCachedTable) << answer;
    }
    GameData_Deserialize::GameData.reset();
    loader->OnFail("offline");
    EXPECT_TRUE(log.Contains("Received Data Fail :offline"));
    EXPECT_EQ(Loaded(), Table(kCachedTable));
}

TEST_F(GameData_DeserializeTest, AFailedCloudAnswerWithoutACachedCopyFallsBackToTheResource) {
    PutResource(kResourceTable);
    Loader()->OnFail("[DB] Not Initialzied");
    // Unlike the cached copy, the resource is not there when OnFail returns.
    Step(2);
    EXPECT_EQ(Loaded(), Table(kResourceTable));
}

TEST_F(GameData_DeserializeTest, OfflineTheCachedCopyIsParsedAtOnce) {
    SetOnline(false);
    // The resource is present too, so the result shows that the cached copy comes first.
    PutResource(kResourceTable);
    PlayerPrefsService::SetStringValue("performance_local_json", kCachedTable);
    Loader()->StartParsing();
    EXPECT_EQ(Loaded(), Table(kCachedTable));
    EXPECT_EQ(completed, 1);
}

TEST_F(GameData_DeserializeTest, OfflineWithoutACopyTheResourceIsParsedAfterAFrame) {
    SetOnline(false);
    PutResource(kResourceTable);
    auto* loader = Loader();
    loader->StartParsing();
    EXPECT_FALSE(GameData_Deserialize::GameData);
    Step(3);
    // dataAsJson keeps the resource's text as read, so it is compared with the raw constant and
    // not with a rewritten table.
    EXPECT_EQ(loader->dataAsJson, kResourceTable);
    EXPECT_EQ(Loaded(), Table(kResourceTable));
    EXPECT_TRUE(log.Contains(std::string("dataAsJson") + kResourceTable));
}

TEST_F(GameData_DeserializeTest, OfflineWithABrokenCopyTheResourceIsUsed) {
    SetOnline(false);
    PutResource(kResourceTable);
    // Unreadable text counts as no copy, so the search goes on to the resource instead of ending
    // with no table.
    PlayerPrefsService::SetStringValue("performance_local_json", "{broken");
    Loader()->StartParsing();
    Step(3);
    EXPECT_EQ(Loaded(), Table(kResourceTable));
}

TEST_F(GameData_DeserializeTest, AMissingOrBrokenResourceLoadsNothing) {
    SetOnline(false);
    auto* loader = Loader();
    loader->StartParsing();
    Step(3);
    EXPECT_FALSE(GameData_Deserialize::GameData);
    EXPECT_TRUE(log.Contains("GameData/abc_performance"));

    PutResource("<xml/>");
    // The same loader searches again, now with a resource that exists but is no table. The
    // completion count below covers both attempts.
    loader->StartParsing();
    Step(3);
    EXPECT_FALSE(GameData_Deserialize::GameData);
    EXPECT_FALSE(GameData_Deserialize::IsParsed);
    EXPECT_EQ(completed, 0);
}

TEST_F(GameData_DeserializeTest, StartParsingForgetsTheLastTable) {
    SetOnline(false);
    // With no cached copy and no resource nothing can fill the table again, so an empty result
    // means StartParsing cleared it.
    GameData_Deserialize::GameData = GameRoot{};
    Loader()->StartParsing();
    EXPECT_FALSE(GameData_Deserialize::GameData);
}

TEST_F(GameData_DeserializeTest, GetBubbleAnswersOnlyExactActivityNamesOfALoadedTable) {
    EXPECT_FALSE(GameData_Deserialize::Get_Bubble("Story"));
    GameData_Deserialize::GameData = GameRoot::Parse(kCloudTable);
    // Wrong case, a near miss, a trailing space and the table's own outer key must find nothing.
    for (const char* name : {"", "story", "Stories", "Video ", "bubbles"}) {
        EXPECT_FALSE(GameData_Deserialize::Get_Bubble(name)) << name;
    }
    // The 7 sits in the seventh place, which is c; weights missing from the JSON read as zero.
    EXPECT_EQ(GameData_Deserialize::Get_Bubble("Story"), (Activity{0, 0, 0, 0, 0, 0, 7, 0}));
    EXPECT_EQ(GameData_Deserialize::Get_Bubble("Video")->s, -2);
    EXPECT_TRUE(log.Contains("act : Video"));
}

TEST_F(GameData_DeserializeTest, TheInstanceLivesUnderSingletonObjectsAndASecondLoaderRemovesItself) {
    auto* loader = Loader();
    EXPECT_EQ(GameData_Deserialize::instance(), loader);
    auto* holder = engine::GameObject::Find("SingletonObjects");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(loader->GetGameObject()->Name(), "_GameData_Deserialize");
    EXPECT_EQ(loader->GetGameObject()->GetTransform()->Parent(), holder->GetTransform());

    auto* other = engine::GameObject::Create("placed");
    other->AddComponent<GameData_Deserialize>();
    // The second loader removes its whole object, and the frame lets that take effect before the
    // search by name.
    Step(1);
    EXPECT_EQ(engine::GameObject::Find("placed"), nullptr);
    EXPECT_EQ(GameData_Deserialize::instance(), loader);
}

TEST_F(GameData_DeserializeTest, ALoaderPlacedInASceneIsTheInstance) {
    // The fixture has cleared _instance, so instance() has to find the placed loader instead of
    // creating one. No frame is stepped, so this holds right after AddComponent.
    auto* placed = engine::GameObject::Create("placed")->AddComponent<GameData_Deserialize>();
    EXPECT_EQ(GameData_Deserialize::instance(), placed);
}

}  // namespace
