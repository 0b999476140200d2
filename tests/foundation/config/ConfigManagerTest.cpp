/*
 * Drives ConfigManager through its download steps against the fixture's content server: version
 * file, main configuration, then a batch of six catalogues. ServeRoad publishes a complete set of
 * files, RunRoad calls FetchVersion and steps frames until the ready event, and the tests then
 * compare the saved version, the cached catalogues and the server's request log. Faults and the
 * reachability switch turn the same steps into failures, where OK resumes at the step that failed.
 * The audio fixtures first run such a road to cache a texts catalogue, because the voice-over
 * addresses come from it. Two small tests at the end check version parsing and endpoint addresses.
 */
#include "foundation/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "ContentServerTest.h"
#include "LogCapture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/catalogues/LocalizationData.h"
#include "foundation/config/ConfigInfo.h"
#include "foundation/config/EEndPoints.h"
#include "foundation/constants/AppSettings.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BuiltInVoices.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using EStep = ConfigManager::EStep;

// These paths have no leading slash, which is the form Serve, Url and Requests take. SetFault
// wants the slash, so the callers add it there.
constexpr const char* kVersionPath = "bq/pebblix/android/json_cdn_new/Version.json";
constexpr const char* kMainPath = "bq/pebblix/android/json_cdn_new/MainTest.json";
constexpr const char* kLocalizationPath = "cdn/Localization.json";
constexpr const char* kVideosPath = "cdn/Videos.json";
// The six catalogue paths in the main configuration's field order.
constexpr const char* kCataloguePaths[] = {kLocalizationPath,     "cdn/Videos.json",    "cdn/Stories.json",
                                           "cdn/PianoMusic.json", "cdn/OtherApps.json", "cdn/SpeechRecognition.json"};
// Paired by index with kCataloguePaths: field i is given the address of path i. Both arrays must
// keep the same length and order, since the loops run over this one and index the other.
constexpr const char* kMainFields[] = {"LocalizationUrl", "VideoDataUrl", "StoryDataurl",
                                       "PianoDataUrl",    "OtherAppUrl",  "SpeechRecognition"};

// The texts catalogue with one key, whose first column is English. LocalizationWith("Howdy") binds
// Hello to ["Howdy", "Hola"], and CachedHello later reads back "Howdy", which tells the tests
// which version of the file is in the cache.
std::string LocalizationWith(const std::string& hello) {
    return R"({"Languages": ["English", "Spanish"], "LocalizationTextBindings": {"Hello": [")" + hello +
           R"(", "Hola"]}, "LocalizationAudioBindings": {}})";
}

class ConfigManagerTest : public testsupport::ContentServerTest {
protected:
    void SetUp() override {
        ContentServerTest::SetUp();
        // The data path is set before the preference store and the manager are first asked for, so
        // that what they keep goes to the fixture's own folder.
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        SetOnline(true);
        std::string base = Url("");
        base.pop_back();  // no trailing slash
        // The endpoint paths are appended with their own leading slash. A slash left here would
        // double it, and the requests would no longer match the served paths.
        AppSettings::ContentServer = base;
        // Empty scenes are enough: MainMenuLoaded looks at the active scene's name alone. Splash
        // is made active first so that a later change to MainMenu can be seen.
        engine::SceneRegistry::Register("Splash", [] {});
        engine::SceneRegistry::Register("MainMenu", [] {});
        scenes.LoadScene("Splash");
        Step();
        engine::Log::SetRunReportEnabled(true);
        // Both handlers count instead of setting a flag, so a second road in the same test can be
        // told from the first. The times are those of the latest event.
        ConfigManager::OnLocalizationTextLoaded.Add([this] { ++ready, readyAt = world.GetClock().Time(); });
        ConfigManager::OnConfigLoaded.Add([this] { ++loaded, loadedAt = world.GetClock().Time(); });
        config = ConfigManager::Instance();
        ASSERT_NE(config, nullptr);
    }
    // The run report switch is static and would otherwise stay on for the tests that follow in
    // this process.
    void TearDown() override { engine::Log::SetRunReportEnabled(false); }

    // Changes what the app is told about the network, while the content server goes on answering.
    // A test that wants the request itself to fail sets a fault as well. The reference cast throws
    // if another reachability service is installed, so the test can't go on with a switch that
    // does nothing.
    void SetOnline(bool online) {
        dynamic_cast<platform::LocalReachability&>(world.Service<platform::Platform>().Get<platform::Reachability>())
            .SetPlatformReachable(online);
    }
    // A reference into the live save data: assigning through it sets up the stored version for a
    // test without writing to disk. What is on disk is read with Load().
    LocalSaveData& Save() { return LocalDataManager::Instance()->SaveData(); }

    // The version is pasted in without quotes and so becomes a JSON number. A quoted one is a
    // failed version step, which a test below relies on.
    void ServeVersion(const std::string& ver) { Serve(kVersionPath, R"({"ver": )" + ver + R"(, "md5": "0"})"); }
    // The version file, a main configuration naming the six catalogues and the catalogues themselves.
    void ServeRoad(const std::string& ver, const std::string& localization = LocalizationWith("Hello")) {
        ServeVersion(ver);
        nlohmann::ordered_json main;
        for (std::size_t i = 0; i < std::size(kMainFields); ++i) main[kMainFields[i]] = Url(kCataloguePaths[i]);
        Serve(kMainPath, main.dump());
        // Every path first gets an empty object, then the texts catalogue is served again with its
        // real content, so the order of these two lines matters.
        for (const char* path : kCataloguePaths) Serve(path, "{}");
        Serve(kLocalizationPath, localization);
    }
    // Runs FetchVersion until the configuration is ready (or the frames run out).
    bool RunRoad() {
        // The counter runs on through the whole test. After a first road it stands at 1, so the
        // second call has to wait for 2, and waiting for a value above 0 would return at once.
        const int before = ready;
        config->FetchVersion();
        return StepUntil([&] { return ready > before; });
    }

    // Counts requests since the test began or since the log was last cleared, so two roads give 2
    // for a file fetched in both. The leading slash and any query are cut off: in
    // "/cdn/Videos.json?x" the mark is at 16, and substr(1, 15) leaves "cdn/Videos.json". Without
    // a query, find gives npos and substr stops at the end of the string.
    int Requests(std::string_view path) const {
        const auto log = server.RequestLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [path](const auto& request) {
            return request.path.substr(1, request.path.find('?') - 1) == path;
        }));
    }
    // The paths in the order of the log, cut the same way as in Requests, for tests that check the
    // sequence of steps.
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.RequestLog())
            paths.push_back(request.path.substr(1, request.path.find('?') - 1));
        return paths;
    }
    // Reads the texts catalogue back through LocalDataManager, as the cache holds it and not as
    // the server offers it. No catalogue and no Hello key both give an empty result; otherwise it
    // is the English column.
    std::optional<std::string> CachedHello() {
        const auto catalogue =
            LocalDataManager::Instance()->GetConfig<GameData::LocalizationData>(EConfigFileName::LocalizationConfig);
        if (!catalogue || !catalogue->LocalizationTextBindings.contains("Hello")) return std::nullopt;
        return catalogue->LocalizationTextBindings.at("Hello").front();
    }
    UIPopupBox& Dialog() { return *UIPopupBox::Instance(); }
    // Whether the scene loader was asked for the main menu: it is active within a load's frames.
    bool MainMenuLoaded() {
        // A "no" costs all 40 frames, since the absence of a load can only be shown by waiting.
        // The result is then taken from the active scene and not from StepUntil.
        StepUntil([&] { return scenes.ActiveSceneName() == "MainMenu"; }, kFramesForALoad);
        return scenes.ActiveSceneName() == "MainMenu";
    }
    static constexpr long long kFramesForALoad = 40;
    bool Toasted() const { return log.Contains("[toast] Check Your Connection!"); }

    testsupport::LogCapture log;
    // The world belongs to the base fixture and is built before this member, so its services can
    // be asked for here.
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    ConfigManager* config = nullptr;
    int ready = 0;
    int loaded = 0;
    double readyAt = 0;
    double loadedAt = 0;
};

// The stored and the served version are equal, so the road ends after one request. The ready event
// comes first and the loaded event follows after the delay, which is why loaded must still be 0 in
// between.
TEST_F(ConfigManagerTest, UnchangedVersionFetchesOnlyTheVersionFileAndLoadsThreeSecondsLater) {
    auto* gate = engine::GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
    Step();  // the gate registers itself when it starts
    ServeRoad("3.0");
    Save().ConfigVersion = 3.0f;
    ASSERT_TRUE(RunRoad());
    EXPECT_EQ(RequestedPaths(), std::vector<std::string>{kVersionPath});
    EXPECT_EQ(gate->DownloadJsonCalls(), 1);
    EXPECT_EQ(loaded, 0);
    ASSERT_TRUE(StepUntil([&] { return loaded > 0; }, 400));
    // The allowance is one and a half frames at 60 per second, 0.025 s, because an event can only
    // fall on a frame.
    EXPECT_NEAR(loadedAt - readyAt, ConfigManager::kConfigLoadedDelay, 1.5 / 60.0);
    // An unchanged version writes no key of its own; the gate stores the version it refreshed for.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(ConfigManager::kRewardAdVersionKey, -1.0f), 3.0f);
}

// The full road makes eight requests: the version file, the main configuration and six catalogues.
// The order of the first two is fixed. The catalogues travel as one batch, so each is checked for
// a single request but not for its place.
TEST_F(ConfigManagerTest, NewVersionFetchesTheMainConfigurationAndOneCatalogueBatchThenKeepsTheVersion) {
    ServeRoad("3.0");
    Save().ConfigVersion = 2.0f;
    ASSERT_TRUE(RunRoad());
    std::vector<std::string> expected{kVersionPath, kMainPath};
    auto paths = RequestedPaths();
    // A fatal check, because the next line takes an iterator two places into the list.
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 2), expected);
    for (const char* path : kCataloguePaths) EXPECT_EQ(Requests(path), 1) << path;
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 3.0f);
    EXPECT_EQ(Save().MainConfigData.VideoDataUrl, Url(kVideosPath));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ConfigManager::kRewardAdVersionKey), 3.0f);
    EXPECT_FALSE(config->PendingVersion());
    EXPECT_EQ(CachedHello(), "Hello");
    // The ready configuration is on disk.
    const auto stored = LocalDataManager::Instance()->Load();
    // Load reads the file anew, so this shows that the version was written out and not just
    // changed in memory.
    ASSERT_TRUE(stored);
    EXPECT_FLOAT_EQ(stored->ConfigVersion, 3.0f);
}

// The second version uses the same catalogue addresses with new content. A cache that trusted the
// file name would keep "Hello", and the request count would stay at 1.
TEST_F(ConfigManagerTest, ANewVersionReplacesCataloguesThatWereCachedUnderTheSameName) {
    ServeRoad("2.0");
    ASSERT_TRUE(RunRoad());
    ServeRoad("3.0", LocalizationWith("Howdy"));
    std::vector<float> progress;
    ConfigManager::ProgressCounter = [&progress](float percent) { progress.push_back(percent); };
    ASSERT_TRUE(RunRoad());
    // The callback is static and refers to the local vector, so it is taken off before the vector
    // goes.
    ConfigManager::ProgressCounter = nullptr;
    EXPECT_EQ(Requests(kLocalizationPath), 2);
    EXPECT_EQ(CachedHello(), "Howdy");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float p) { return p >= 0.0f && p <= 100.0f; }));
}

// The key already holds 1, so the road to version 3 leaves it alone. The full road test above
// covers the absent key, which receives the new version.
TEST_F(ConfigManagerTest, TheRewardAdVersionIsWrittenOnlyWhenAbsent) {
    engine::PlayerPrefs::SetFloat(ConfigManager::kRewardAdVersionKey, 1.0f);
    ServeRoad("3.0");
    ASSERT_TRUE(RunRoad());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ConfigManager::kRewardAdVersionKey), 1.0f);
}

// The new version is held as pending until the whole batch is in, and the save data moves to it in
// one go. Otherwise a save made halfway would pair version 3 with catalogues that are not there,
// and the next start would see an unchanged version and not fetch them.
TEST_F(ConfigManagerTest, ANewVersionIsStoredOnlyOnceAllItsFilesHaveArrived) {
    ServeRoad("2.0");
    ASSERT_TRUE(RunRoad());
    // The whole main configuration is kept as JSON, so that one comparison shows that no address
    // in it has changed.
    const auto oldConfig = Save().MainConfigData.ToJson();
    // Version 3 renames the texts catalogue, and the renamed file is missing.
    ServeRoad("3.0", LocalizationWith("Howdy"));
    auto main = nlohmann::ordered_json::parse(R"({})");
    for (std::size_t i = 0; i < std::size(kMainFields); ++i) main[kMainFields[i]] = Url(kCataloguePaths[i]);
    main["LocalizationUrl"] = Url("cdn/Localization_v3.json");
    Serve(kMainPath, main.dump());
    config->FetchVersion();
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    // Version 3 is known to the manager by now but lives apart from the save data, which still
    // says 2.
    EXPECT_FLOAT_EQ(*config->PendingVersion(), 3.0f);
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 2.0f);
    EXPECT_EQ(Save().MainConfigData.ToJson(), oldConfig);
    // A save now (the app paused) keeps the old version, and the old catalogues stay readable.
    ASSERT_TRUE(LocalDataManager::Instance()->Save());
    EXPECT_FLOAT_EQ(LocalDataManager::Instance()->Load()->ConfigVersion, 2.0f);
    EXPECT_EQ(CachedHello(), "Hello");
    // OK retries the batch, which now arrives whole; only then is version 3 kept.
    Serve("cdn/Localization_v3.json", LocalizationWith("Howdy"));
    Dialog().PressOk();  // the batch step is retried
    // The first road brought the counter to 1, so this waits for the second ready event.
    ASSERT_TRUE(StepUntil([&] { return ready > 1; }));
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 3.0f);
    EXPECT_EQ(CachedHello(), "Howdy");
}

// The first failure leaves version 3 pending. When the next attempt can't even get the version
// file, the stored version 2 lets the app go on with its cache, and the pending version must be
// dropped so that it isn't stored with the old catalogues.
TEST_F(ConfigManagerTest, AFailedVersionDownloadAfterAFailedRoadGoesOnWithTheOldCache) {
    ServeRoad("2.0");
    ASSERT_TRUE(RunRoad());
    ServeRoad("3.0", LocalizationWith("Howdy"));
    server.SetFault("/cdn/Stories.json", contentserver::ContentServer::Fault::ServerError);
    config->FetchVersion();
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    // The next start: the server is gone, the stored version is the old one, its catalogues are whole.
    server.SetFault(std::string(contentserver::ContentServer::kEveryPath),
                    contentserver::ContentServer::Fault::NotFound);
    // The same manager calls FetchVersion again, which plays the part of the next start.
    ASSERT_TRUE(RunRoad());
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 2.0f);
    EXPECT_FALSE(config->PendingVersion());
    EXPECT_EQ(CachedHello(), "Hello");
}

// One failure road of the table: which step fails, the stored version, the reachability flag at the
// failure, and what the user sees.
struct FailureCase {
    const char* name;
    EStep step;
    // Zero means no version has been stored yet, as on a first run, so there is no cache to go on
    // with.
    float stored;
    bool online;
    const char* dialog;  // none: the app goes on with the cache
    // The three outcomes after a failed step: the connection toast, and whether the main menu is
    // loaded behind the dialog.
    bool toast;
    bool mainMenu;
};

// Offline rows with a dialog have the toast and the offline text and load no scene. Online rows
// with a dialog show the general error and load the main menu, except at the catalogue step. The
// two rows with a failed version file and a stored version have no dialog. The names become part
// of the test names, so they must be unique and free of spaces.
const FailureCase kFailureCases[] = {
    {"VersionFirstRunOnline", EStep::Version, 0, true, GlobalConstant::ErrorOccurred, false, true},
    {"VersionFirstRunOffline", EStep::Version, 0, false, ConfigManager::kOfflineText, true, false},
    {"VersionStoredOnline", EStep::Version, 2, true, nullptr, false, false},
    {"VersionStoredOffline", EStep::Version, 2, false, nullptr, false, false},
    {"MainConfigOnline", EStep::MainConfig, 2, true, GlobalConstant::ErrorOccurred, false, true},
    {"MainConfigFirstRunOnline", EStep::MainConfig, 0, true, GlobalConstant::ErrorOccurred, false, true},
    {"MainConfigOffline", EStep::MainConfig, 2, false, ConfigManager::kOfflineText, true, false},
    {"CatalogueOnline", EStep::SubConfigs, 2, true, GlobalConstant::ErrorOccurred, false, false},
    {"CatalogueFirstRunOffline", EStep::SubConfigs, 0, false, ConfigManager::kOfflineText, true, false},
};

// The file whose request fails at each step.
const char* FailingPath(EStep step) {
    constexpr std::pair<EStep, const char*> kPaths[] = {
        {EStep::Version, kVersionPath}, {EStep::MainConfig, kMainPath}, {EStep::SubConfigs, kVideosPath}};
    // Each step used in kFailureCases needs an entry above, because the pair found is read
    // straight away.
    return std::find_if(std::begin(kPaths), std::end(kPaths), [step](const auto& p) { return p.first == step; })
        ->second;
}

// The request that comes before the failing step's, after which the network goes away.
const char* PrecedingPath(EStep step) { return step == EStep::SubConfigs ? kMainPath : kVersionPath; }

// GoogleTest finds this by argument lookup and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// ConfigManagerTest already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface, as TestWithParam would bring in that base a second time.
class ConfigFailureRoadTest : public ConfigManagerTest, public ::testing::WithParamInterface<FailureCase> {};

// One body for all rows: break one file, run the road to that step, check what the user sees, then
// repair everything and press OK.
TEST_P(ConfigFailureRoadTest, ShowsItsDialogAndOkRetriesTheFailedStep) {
    const FailureCase& c = GetParam();
    ServeRoad("3.0");
    Save().ConfigVersion = c.stored;
    server.SetFault(std::string("/") + FailingPath(c.step), contentserver::ContentServer::Fault::NotFound);
    // For the version step the network has to be gone before the road starts, as nothing comes
    // before it.
    if (!c.online && c.step == EStep::Version) SetOnline(false);
    config->FetchVersion();
    if (!c.online && c.step != EStep::Version) {
        // For later steps it goes away once the preceding request is in the log.
        // CatalogueFirstRunOffline waits for MainTest.json and only then goes offline, so the
        // earlier steps still succeed.
        ASSERT_TRUE(StepUntil([&] { return Requests(PrecedingPath(c.step)) > 0; }));
        SetOnline(false);
    }
    if (!c.dialog) {
        // Go on with the cache: ready without a dialog, the old version kept.
        ASSERT_TRUE(StepUntil([&] { return ready > 0; }));
        EXPECT_FALSE(Dialog().IsShown());
        EXPECT_FLOAT_EQ(Save().ConfigVersion, c.stored);
        EXPECT_TRUE(StepUntil([&] { return loaded > 0; }, 400));
        return;
    }
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    EXPECT_EQ(Dialog().Text(), c.dialog);
    EXPECT_EQ(Toasted(), c.toast);
    EXPECT_EQ(MainMenuLoaded(), c.mainMenu);
    // Checked after the frames that MainMenuLoaded has stepped, so a ready event that slips out
    // behind the dialog would be caught.
    EXPECT_EQ(ready, 0);
    EXPECT_FLOAT_EQ(Save().ConfigVersion, c.stored);

    // OK retries only the failed step.
    const int versions = Requests(kVersionPath);
    // The counts before the retry are the baseline, since they differ from row to row: offline,
    // the version file may not have been requested at all.
    const int mains = Requests(kMainPath);
    // Both causes are removed whatever the row used, so that the retry can run through to the end.
    server.ClearFaults();
    SetOnline(true);
    Dialog().PressOk();
    ASSERT_TRUE(StepUntil([&] { return ready > 0; }));
    // A failed version step asks for both files again. A failed main configuration asks for the
    // main file alone, and a failed catalogue batch for neither.
    EXPECT_EQ(Requests(kVersionPath), versions + (c.step == EStep::Version ? 1 : 0));
    EXPECT_EQ(Requests(kMainPath), mains + (c.step == EStep::SubConfigs ? 0 : 1));
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Roads, ConfigFailureRoadTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All files are in place here, so the reachability flag is the one thing that stops the road.
TEST_F(ConfigManagerTest, EveryOkWhileStillOfflineShowsTheToastAndOfflineDialogAgain) {
    ServeRoad("3.0");
    SetOnline(false);
    config->FetchVersion();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // On the first pass no frame has been stepped yet, so the offline dialog has to be up when
        // FetchVersion returns.
        ASSERT_TRUE(Dialog().IsShown());
        EXPECT_EQ(Dialog().Text(), ConfigManager::kOfflineText);
        // Cleared before each press, so that the toast found below belongs to this attempt and not
        // to an earlier one.
        log.Clear();
        Dialog().PressOk();
        ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }, 60));
        EXPECT_TRUE(Toasted());
    }
    // The first try and both retries ended before a request was sent.
    EXPECT_EQ(Requests(kVersionPath), 0);
}

// Bad content from the server ends in the failure road of its step, never in a crash or an empty app.
TEST_F(ConfigManagerTest, AVersionFileWithATextVersionIsAFailedVersionStep) {
    Serve(kVersionPath, R"({"ver": "3.0", "md5": "0"})");
    config->FetchVersion();
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    EXPECT_EQ(Dialog().Text(), GlobalConstant::ErrorOccurred);
    EXPECT_TRUE(MainMenuLoaded());
    EXPECT_TRUE(log.Contains("Remote configuration: FetchVersion failed"));
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 0.0f);
    EXPECT_EQ(Requests(kMainPath), 0);
}

// The main configuration arrives and is valid JSON, but one catalogue has no address. That counts
// as a failure of the catalogue step, not of the main configuration step, as the missing scene
// load shows.
TEST_F(ConfigManagerTest, AMainConfigurationWithAMissingMemberFailsTheCatalogueStep) {
    ServeRoad("3.0");
    nlohmann::ordered_json main;
    for (std::size_t i = 0; i < std::size(kMainFields); ++i) main[kMainFields[i]] = Url(kCataloguePaths[i]);
    main.erase("VideoDataUrl");
    Serve(kMainPath, main.dump());
    config->FetchVersion();
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    EXPECT_EQ(Dialog().Text(), GlobalConstant::ErrorOccurred);
    EXPECT_FALSE(MainMenuLoaded());             // the catalogue step loads no scene
    EXPECT_EQ(Requests(kLocalizationPath), 0);  // the batch never started
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 0.0f);
}

// One bad file spoils the batch: the new texts are valid, yet they must not replace the cached
// ones while the videos file is unusable. The "{}" at the end is the videos file of version 2.
TEST_F(ConfigManagerTest, ACatalogueThatIsNotJsonFailsTheCatalogueStepAndKeepsTheCachedCopies) {
    ServeRoad("2.0");
    ASSERT_TRUE(RunRoad());
    ServeRoad("3.0", LocalizationWith("Howdy"));
    Serve(kVideosPath, "<html>not a catalogue</html>");
    config->FetchVersion();
    ASSERT_TRUE(StepUntil([&] { return Dialog().IsShown(); }));
    EXPECT_EQ(Dialog().Text(), GlobalConstant::ErrorOccurred);
    EXPECT_TRUE(log.Contains("not JSON"));
    EXPECT_FLOAT_EQ(Save().ConfigVersion, 2.0f);
    EXPECT_EQ(CachedHello(), "Hello");
    EXPECT_EQ(LocalDataManager::Instance()->ConfigText(EConfigFileName::Video), "{}");
}

TEST_F(ConfigManagerTest, AManagerDestroyedMidRoadHearsNothingMore) {
    ServeRoad("3.0");
    config->FetchVersion();
    // The object goes while its first request is under way, and config must not be used after this
    // line. The 120 frames give the answer time to arrive and find no listener.
    engine::Object::DestroyImmediate(config->GetGameObject());
    Step(120);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(UIPopupBox::Instance()->IsShown());
}

// Adds voice-overs to the road: the texts catalogue is cached first, then FetchLocalizedAudio
// works from it for the language in the save data.
class LocalizedAudioTest : public ConfigManagerTest {
protected:
    static std::string AudioBytes() {
        std::ifstream in(std::filesystem::path(MERROWIN_AUDIO_TEST_DATA) / "tone440_half_second.mp3", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A cached texts catalogue whose Spanish column has one voice-over and one tag without a URL.
    void CacheCatalogueWithVoiceOvers(const std::string& helloUrl) {
        // The address is just text in the catalogue at this point. It may name a file that isn't
        // served, which is how the failure tests get their missing clip.
        ServeRoad("1.0", R"({"Languages": ["English", "Spanish"], "LocalizationTextBindings": {},
            "LocalizationAudioBindings": {"Hello": ["", ")" +
                             helloUrl + R"("], "Bye": ["", ""]}})");
        ASSERT_TRUE(RunRoad());
        // From here the log holds audio requests alone, so an empty log proves that nothing was
        // downloaded.
        server.ClearRequestLog();
    }
    // Counts, not flags, so that an action called twice, or both actions called, would show.
    struct Result {
        int successes = 0;
        int failures = 0;
        std::vector<float> progress;
    };
    // The actions refer to the result and may be called frames later, so the result has to live
    // until one of them has come.
    void Fetch(Result& result) {
        config->FetchLocalizedAudio([&result] { ++result.successes; }, [&result] { ++result.failures; },
                                    [&result](float p) { result.progress.push_back(p); });
    }
};

// No language is chosen, so the default of fresh save data applies. The "Earlier" entry holds no
// clip and serves as a marker: if it survives, the table was not cleared.
TEST_F(LocalizedAudioTest, EnglishNeedsNoDownloadAndLeavesTheTableAsItWas) {
    CacheCatalogueWithVoiceOvers(Url("audio/hello.mp3"));
    AudioController::AudioClips["Earlier"] = nullptr;
    Result result;
    Fetch(result);
    EXPECT_EQ(result.successes, 1);  // within the call
    EXPECT_EQ(result.progress, std::vector<float>{100.0f});
    EXPECT_TRUE(AudioController::LocalizedAudioCached);
    EXPECT_TRUE(AudioController::AudioClips.contains("Earlier"));
    EXPECT_TRUE(server.RequestLog().empty());
}

TEST_F(LocalizedAudioTest, VoiceOversAreEnteredByTagAndATagWithoutAClipGetsAnEmptyEntry) {
    Serve("audio/hello.mp3", AudioBytes());
    CacheCatalogueWithVoiceOvers(Url("audio/hello.mp3"));
    Save().CurrentLanguage = "Spanish";
    AudioController::AudioClips["Earlier"] = nullptr;
    Result result;
    Fetch(result);
    ASSERT_TRUE(StepUntil([&] { return result.successes + result.failures > 0; }));
    EXPECT_EQ(result.successes, 1);
    EXPECT_TRUE(AudioController::LocalizedAudioCached);
    EXPECT_FALSE(AudioController::AudioClips.contains("Earlier"));  // the table was cleared first
    // The entry is checked before its value, since an entry without a clip and a missing entry
    // mean different things here.
    ASSERT_TRUE(AudioController::AudioClips.contains("Hello"));
    ASSERT_NE(AudioController::AudioClips["Hello"], nullptr);
    EXPECT_GT(AudioController::AudioClips["Hello"]->Length(), 0.4);
    ASSERT_TRUE(AudioController::AudioClips.contains("Bye"));
    EXPECT_EQ(AudioController::AudioClips["Bye"], nullptr);
}

// The address leads to a file that isn't served. The old table must outlive the failure, so it may
// not be cleared before the downloads are in.
TEST_F(LocalizedAudioTest, AFailedVoiceOverCallsTheFailureActionAndKeepsTheTable) {
    CacheCatalogueWithVoiceOvers(Url("audio/missing.mp3"));
    Save().CurrentLanguage = "Spanish";
    AudioController::AudioClips["Earlier"] = nullptr;
    Result result;
    Fetch(result);
    ASSERT_TRUE(StepUntil([&] { return result.successes + result.failures > 0; }));
    EXPECT_EQ(result.failures, 1);
    EXPECT_TRUE(AudioController::AudioClips.contains("Earlier"));
}

// The app's own spoken words, in a folder of the test's own: "Bye" in both languages, made of the build's clips.
class BuiltInWordsTest : public LocalizedAudioTest {
protected:
    void SetUp() override {
        LocalizedAudioTest::SetUp();
        // The build's folder is looked up before MERROWIN_VOICES points to the test's own one, as
        // the clips are copied from the former to the latter.
        const std::filesystem::path built = BuiltInVoices::Folder();
        // Leaves SetUp at once and skips the test body. TearDown still runs, and unsetting a
        // variable that was not set does no harm.
        if (!std::filesystem::exists(built / "English/goodjob.mp3")) GTEST_SKIP() << "the build spoke no voice lines";
        for (const char* language : {"English", "Spanish"}) {
            std::filesystem::create_directories(words.Path() / language);
            // The file name is the tag, so the same spoken clip serves as the word "Bye" in both
            // languages.
            std::filesystem::copy_file(built / language / "goodjob.mp3", words.Path() / language / "Bye.mp3");
        }
        setenv("MERROWIN_VOICES", words.Path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("MERROWIN_VOICES");
        LocalizedAudioTest::TearDown();
    }
    // A tag without a clip counts as length 0, so the length checks fail on it without reading
    // through a null pointer.
    static double Length(const char* tag) {
        const auto clip = AudioController::AudioClips[tag];
        return clip ? clip->Length() : 0;
    }
    testsupport::TempDir words;
};

// Hello comes from the server. Bye has an empty address in the catalogue, so its clip can come
// only from the folder of the app's own words.
TEST_F(BuiltInWordsTest, AFetchedLanguageKeepsItsOwnWordWhereAVoiceOverDidNotArrive) {
    Serve("audio/hello.mp3", AudioBytes());
    CacheCatalogueWithVoiceOvers(Url("audio/hello.mp3"));
    Save().CurrentLanguage = "Spanish";
    Result result;
    Fetch(result);
    ASSERT_TRUE(StepUntil([&] { return result.successes + result.failures > 0; }));
    ASSERT_EQ(result.successes, 1);
    EXPECT_GT(Length("Bye"), 0.3) << "the catalogue's Bye has no URL: the app's Spanish word stays";
    EXPECT_GT(Length("Hello"), 0.4);
}

TEST_F(BuiltInWordsTest, EnglishTakesItsOwnWordsAndAFailedFetchEntersNoneOfTheOtherLanguage) {
    CacheCatalogueWithVoiceOvers(Url("audio/missing.mp3"));
    Result english;
    Fetch(english);
    ASSERT_EQ(english.successes, 1);
    // The clip itself is kept and compared later, because both languages use copies of the same
    // sound and a length would not tell them apart.
    const auto word = AudioController::AudioClips["Bye"];
    ASSERT_NE(word, nullptr);
    Save().CurrentLanguage = "Spanish";
    Result spanish;
    Fetch(spanish);
    ASSERT_TRUE(StepUntil([&] { return spanish.successes + spanish.failures > 0; }));
    EXPECT_EQ(spanish.failures, 1);
    EXPECT_EQ(AudioController::AudioClips["Bye"], word) << "the English word stays, as the language goes back";
}

// French is not among the catalogue's languages. That counts as success within the call, so the
// app isn't held up by a language without voice-overs.
TEST_F(LocalizedAudioTest, ALanguageTheCatalogueDoesNotListDownloadsNothingAndGoesOn) {
    CacheCatalogueWithVoiceOvers(Url("audio/hello.mp3"));
    Save().CurrentLanguage = "French";
    Result result;
    Fetch(result);
    EXPECT_EQ(result.successes, 1);
    EXPECT_TRUE(server.RequestLog().empty());
}

// An integer is accepted as well as a fraction. A quoted number, a missing member, a root that is
// not an object and broken text all give no value.
TEST(ConfigInfoTest, OnlyANumericVersionIsAVersion) {
    struct Case {
        const char* text;
        std::optional<float> ver;
    };
    const Case kCases[] = {
        {R"({"ver": 3.5, "md5": "0"})", 3.5f}, {R"({"ver": 3})", 3.0f}, {R"({"ver": "3.5"})", std::nullopt},
        {R"({"md5": "0"})", std::nullopt},     {"[3.5]", std::nullopt}, {"not json", std::nullopt},
    };
    for (const auto& c : kCases) {
        const auto info = ConfigInfo::FromText(c.text);
        // Fatal on a mismatch, so that the expected value below is read only when there is one.
        ASSERT_EQ(info.has_value(), c.ver.has_value()) << c.text;
        if (info) {
            EXPECT_FLOAT_EQ(info->ver, *c.ver) << c.text;
        }
    }
}

// The paths are written out in full, not taken from the constants above, so a change to either
// shows up. Only strings are built, and nothing connects to the address.
TEST(EEndPointsTest, EndpointsAreTheFixedPathsOnTheContentServer) {
    const std::string kept = AppSettings::ContentServer;  // no world ends here to put it back
    AppSettings::ContentServer = "http://127.0.0.1:1";
    EXPECT_EQ(EndPointUrl(EEndPoints::VersionEndPoint),
              "http://127.0.0.1:1/bq/pebblix/android/json_cdn_new/Version.json");
    EXPECT_EQ(EndPointUrl(EEndPoints::ConfigEndPoint),
              "http://127.0.0.1:1/bq/pebblix/android/json_cdn_new/MainTest.json");
    AppSettings::ContentServer = kept;
}

}  // namespace
