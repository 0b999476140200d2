// The start-up road through the whole app, headless, against a content server on 127.0.0.1 serving the
// sample content generated for that server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "AppHost.h"
#include "ContentGenerator.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "content_server/ContentServer.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/state/LocalDataManager.h"
#include "engine/core/Time.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/scenery/SkyPainter.h"
#include "platform/Platform.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/analytics/LocalEngineAnalytics.h"
#include "platform/reachability/LocalReachability.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

namespace fs = std::filesystem;
using contentserver::ContentServer;

constexpr const char* kConfigPath = "/bq/pebblix/android/json_cdn_new/";
// Compared letter for letter with the dialog's text, so the lack of a space after the full stop
// belongs here.
constexpr const char* kOffline = "You are offline.Check your internet connection to continue";
// Both waits are in simulated seconds. Together they put the main menu no earlier than 3.7 + 3.0 =
// 6.7 seconds after the splash scene.
constexpr double kPosterDelay = 3.7;  // the Merrowin edition's
constexpr double kConfigSettle = 3.0;

struct SceneLine {
    std::string name;
    double seconds;
};

// Each test serves generated content, runs the app in this process and then judges the run by two
// records: the captured log and the list of requests the server received. Both outlive the run's
// world, so they can be read after it has ended, and the observers may also read them while it
// goes on. Faults and changed files on the server decide which road the start-up takes.
class StartupRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server comes first because the generated files contain its address, and the port is
        // known only once it has started. A failed assertion here keeps the test body from
        // running.
        ASSERT_TRUE(server.Start()) << "no free loopback port";
        ServeSampleContent();
    }
    void TearDown() override {
        // Every run starts the analytics facade, whose statics outlive the run's world.
        Brelmor::Analytics::AnalyticsManager::StaticAnalyticsSceneDatas = nullptr;
        Brelmor::Analytics::AnalyticsManager::FabloAnalyticsInitialized = false;
    }
    // Can be called again during a test: it writes the sample files over those a test has
    // replaced.
    void ServeSampleContent() {
        ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, server.Url(""), MERROWIN_VOICE_CACHE_DIR);
        generator.AddMadeFiles(MERROWIN_MADE_CONTENT_DIR);
        ASSERT_TRUE(generator.Generate(served.Path())) << generator.Errors().front();
    }

    // One headless run of the Merrowin edition for `seconds` of simulated time, or until `untilScene`
    // loads. The network reads as reachable unless the observer says otherwise; it sees every frame.
    int RunApp(double seconds, std::string untilScene, std::function<void(engine::World&)> observer = {}) {
        app::RunOptions options;
        options.packageId = packageId;
        options.dataDir = dataDir;
        options.screenshotDir = screenshotDir;
        // The options are filled in directly and do not pass through the command line's parser,
        // which would strip the slash.
        options.contentBase = server.Url("");
        options.contentBase.pop_back();  // no trailing slash
        options.headless = true;
        options.seconds = seconds;
        options.untilScene = std::move(untilScene);
        app::AppHost host(options);
        // An observer takes over the network completely: this function forces nothing once one is
        // given, so an observer that wants a reachable network has to say so in its own code.
        host.OnEachFrame([observer = std::move(observer)](engine::World& world) {
            if (!observer) Reachability(world).SetPlatformReachable(true);
            if (observer) observer(world);
        });
        // Both records are emptied just before the run, so that what a test reads afterwards
        // belongs to its latest run.
        log.Clear();
        server.ClearRequestLog();
        return host.Run();
    }
    // The run fails if the menu has not loaded within 60 simulated seconds, so a result of 0 is
    // itself proof that the menu was reached.
    int RunToMainMenu() { return RunApp(60, "MainMenu"); }

    // The run's last log lines, for failure messages.
    std::string LogTail(std::size_t count = 40) const {
        const auto& lines = log.Lines();
        std::string tail;
        // The sizes are unsigned, so the comparison comes before the subtraction: with 10 lines
        // and a count of 40 the difference would wrap round to a huge number instead of starting
        // at 0.
        for (auto i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
        return tail;
    }

    // The cast is not checked. It relies on the platform supplying its local implementation, which
    // has the calls that force an answer.
    static platform::LocalReachability& Reachability(engine::World& world) {
        return static_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }

    // The "[scene] NAME t=S" lines of the run.
    std::vector<SceneLine> Scenes() const {
        constexpr std::string_view kPrefix = "[scene] ";
        std::vector<SceneLine> scenes;
        // For "[scene] Splash t=0.5" the prefix is found at 0 and " t=" at 14. The name is the 6
        // characters from position 8, and the number starts at 17. Lines lacking either mark are
        // skipped, and text in front of the prefix does no harm.
        for (const auto& text : log.Lines()) {
            const auto start = text.find(kPrefix);
            const auto time = text.find(" t=", start);
            if (start == std::string::npos || time == std::string::npos) continue;
            const auto nameStart = start + kPrefix.size();
            scenes.push_back({text.substr(nameStart, time - nameStart), std::stod(text.substr(time + 3))});
        }
        return scenes;
    }
    // Gives the first load of that name, or nothing if the scene never loaded in the run.
    std::optional<double> SceneTime(std::string_view name) const {
        for (const auto& scene : Scenes())
            if (scene.name == name) return scene.seconds;
        return std::nullopt;
    }
    // The distinct file names the server was asked for, in order of first request.
    std::vector<std::string> RequestedFiles() const {
        std::vector<std::string> files;
        for (const auto& request : server.RequestLog()) {
            // Keeps what follows the last slash. Without any slash the search result plus one
            // wraps to 0, which keeps the whole path.
            auto file = request.path.substr(request.path.rfind('/') + 1);
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
        }
        return files;
    }
    bool Requested(std::string_view file) const {
        const auto files = RequestedFiles();
        return std::find(files.begin(), files.end(), file) != files.end();
    }
    void ServeVersion(double version) {
        // The leading slash is cut off because joining a path that starts with one would discard
        // the served folder. A version of 2.0 is written as 2, which is still a JSON number. The
        // file closes at the end of the statement, so the next request reads it whole.
        std::ofstream(served.Path() / (std::string(kConfigPath).substr(1) + "Version.json"))
            << R"({"ver": )" << version << R"(, "md5": "0"})";
    }
    void ServeConfigFile(std::string_view file, std::string_view content) {
        std::ofstream(served.Path() / (std::string(kConfigPath).substr(1) + std::string(file))) << content;
    }

    // Reads and writes the data folder between runs, as the app's own store sees it.
    void WithStoredData(const std::function<void()>& work) const {
        // Opens a short-lived world on the same data folder, with the path set before the store is
        // asked for. The tests call it between runs, when no app is using that folder. Saving at
        // the end writes out what the work changed before this world goes away.
        engine::World world;
        world.Service<engine::Application>().SetPersistentDataPath(dataDir);
        world.Service<engine::PreferenceStore>();
        work();
        engine::PlayerPrefs::Save();
    }
    // The app sessions the saved state record has counted; -1 without a record that passes its check.
    int RecordedAppSessions() const {
        int sessions = -1;
        WithStoredData([&sessions] {
            const auto text =
                Utilities::LoadJsonData(LocalDataManager::kSaveDataKey, Utilities::ESaveTypes::Unreadable);
            if (!text) return;
            // With exceptions turned off, damaged text gives a value that is not an object, and
            // the count stays at -1.
            const auto record = nlohmann::json::parse(*text, nullptr, false);
            if (record.is_object()) sessions = record["FeedbackData"].value("LocalAppSession", -1);
        });
        return sessions;
    }

    // The whole line has to be equal, so an analytics value with something added to it does not
    // pass.
    bool HasLine(std::string_view line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The dialog box may not exist yet in the early frames, hence the test for null. Being shown
    // and having exactly this text are both required, as one box serves the offline and the error
    // messages.
    static bool DialogShows(std::string_view text) {
        auto* dialog = UIPopupBox::Instance();
        return dialog && dialog->IsShown() && dialog->Text() == text;
    }

    // The server reads from this folder and is declared after it, so it is destroyed first.
    testsupport::TempDir served;
    testsupport::TempDir data;
    // A subfolder and not the temporary folder itself: a test that needs another first run points
    // this at a new name, and one that needs a second run leaves it alone.
    fs::path dataDir = data.Path() / "first";
    std::string packageId = "com.brelmor.merrowin";
    fs::path screenshotDir;
    ContentServer server{served.Path()};
    testsupport::LogCapture log;
};

TEST_F(StartupRoadTest, AFirstRunOnlineReachesTheMainMenuAfterPostersConfigurationAndTheLogo) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    const auto splash = SceneTime("Splash");
    const auto menu = SceneTime("MainMenu");
    ASSERT_TRUE(splash && menu);
    EXPECT_EQ(Scenes().front().name, "PreSplash");
    // The menu has to come between 6.7 and 11.7 seconds after the splash. The five seconds above
    // the minimum leave room for the downloads and the logo.
    EXPECT_GE(*menu - *splash, kPosterDelay + kConfigSettle);
    EXPECT_LT(*menu - *splash, kPosterDelay + kConfigSettle + 5.0);
    for (const char* file : {"Version.json", "MainTest.json", "Localization.json", "Videos.json", "Stories.json"})
        EXPECT_TRUE(Requested(file)) << file;
}

TEST_F(StartupRoadTest, ASecondRunWithTheSameVersionFetchesOnlyTheVersionFile) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    // Same data folder as the run before, so this one finds the stored version and configuration.
    // The request list was emptied at its start.
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    EXPECT_EQ(RequestedFiles(), std::vector<std::string>{"Version.json"});
    const auto splash = SceneTime("Splash");
    const auto menu = SceneTime("MainMenu");
    ASSERT_TRUE(splash && menu);
    // The posters were seen, so the menu follows the settle time without the logo's wait.
    EXPECT_GE(*menu - *splash, kPosterDelay + kConfigSettle);
    // Only one second of slack here, from 6.7 to 7.7, so a run that waited for the logo again
    // would be noticed.
    EXPECT_LT(*menu - *splash, kPosterDelay + kConfigSettle + 1.0);
}

TEST_F(StartupRoadTest, ANewVersionFetchesEverythingAgain) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    // Differs from the version the first run stored, which is what makes the second run fetch
    // again.
    ServeVersion(2.0);
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    for (const char* file : {"MainTest.json", "Localization.json", "Stories.json", "OtherApps.json"})
        EXPECT_TRUE(Requested(file)) << file;
}

// A changed app version wipes the preferences before anything reads the state record, so the record
// and the configuration it remembers start over.
TEST_F(StartupRoadTest, AnOlderStoredAppVersionStartsANewRecordAndFetchesTheConfigurationAgain) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    // The starting point for the check below: one run, one session counted.
    ASSERT_EQ(RecordedAppSessions(), 1);
    // Just under the 1.19 that the app writes itself, as the last check of this test shows.
    WithStoredData([] { engine::PlayerPrefs::SetFloat("Current_AppVersion", 1.18f); });
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    EXPECT_EQ(RecordedAppSessions(), 1);  // the first run's record would count 2
    for (const char* file : {"MainTest.json", "Localization.json", "Stories.json", "OtherApps.json"})
        EXPECT_TRUE(Requested(file)) << file;
    WithStoredData([] { EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Current_AppVersion"), 1.19f); });
}

// The facade and its timer run in both editions: values pass the scene-name table, the timer reports
// the scene a minute after the start, the engine's analytics starts and the cloud data is filed under
// the edition's environment.
TEST_F(StartupRoadTest, AnalyticsAreMappedTimedAndFiledUnderTheEditionsEnvironment) {
    struct Case {
        const char* packageId;
        const char* environment;
    };
    const Case cases[] = {{"com.brelmor.merrowin", "merrowin-production"}, {"com.lunabell.pebblix", "production"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packageId);
        packageId = c.packageId;
        // Each edition starts from an empty folder, so neither finds the other's saved state.
        dataDir = data.Path() / c.packageId;
        bool tapped = false;
        bool engineAnalyticsStarted = false;
        std::string environment;
        // The menu appears after some seconds and the timer reports after a minute, so 75 seconds
        // cover both. No scene is named, as that would end the run when the menu loads.
        ASSERT_EQ(RunApp(75, "",
                         [&](engine::World& world) {
                             Reachability(world).SetPlatformReachable(true);
                             auto& services = world.Service<platform::Platform>();
                             // Copied out in every frame, because the platform services are gone
                             // once the run has returned.
                             environment =
                                 static_cast<platform::LocalCloudAnalytics&>(services.Get<platform::CloudAnalytics>())
                                     .Environment();
                             engineAnalyticsStarted = services.Get<platform::EngineAnalytics>().IsInitialized();
                             // Waits for the menu and then taps only once; a second tap would add
                             // log lines and could open another scene.
                             if (tapped || world.Service<engine::SceneManager>().ActiveSceneName() != "MainMenu")
                                 return;
                             for (auto* cabin : engine::GameObject::FindObjectsOfType<FerrisCabin>()) {
                                 // The object's name is matched with its capitals, while the log
                                 // is expected to hold the mapped, lower-case form.
                                 if (cabin->GetGameObject()->Name() != "BakeryMain") continue;
                                 tapped = true;
                                 FerrisWheelController::Instance()->OnClick(cabin);
                             }
                         }),
                  0)
            << LogTail();
        ASSERT_TRUE(tapped) << LogTail();
        EXPECT_TRUE(HasLine("[analytics] main_category selected bakerymain")) << LogTail();
        EXPECT_TRUE(HasLine("[analytics] analytics_timer selected bakerymain")) << LogTail();
        EXPECT_TRUE(engineAnalyticsStarted);
        EXPECT_EQ(environment, c.environment);
    }
}

// The main menu's picture shows the menu: the posters it takes away in its first frame are gone.
TEST_F(StartupRoadTest, TheMainMenusScreenshotShowsTheMenuWithoutThePosters) {
    screenshotDir = data.Path() / "shots";
    // Runs for a fixed time and not until the menu loads, since the picture is taken only some
    // frames after the load. The menu is due by 11.7 seconds on a first run.
    ASSERT_EQ(RunApp(12, ""), 0) << LogTail();
    ASSERT_TRUE(SceneTime("MainMenu")) << LogTail();
    std::optional<fs::path> menuShot;
    // Pictures are named with a running number in front, as in 0001-Menu.png, so only the end of
    // the name is known.
    for (const auto& entry : fs::directory_iterator(screenshotDir))
        if (entry.path().filename().string().ends_with("-MainMenu.png")) menuShot = entry.path();
    ASSERT_TRUE(menuShot);
    const auto picture = engine::ImageCodec::LoadFile(*menuShot);
    ASSERT_NE(picture, nullptr);
    // A corner of the sky behind the wheel, where a poster would cover everything; the sky has the colour
    // of the hour.
    const auto now = engine::Time::LocalNow();
    // Subtracting the day's midnight leaves the time of day, of which only full hours are kept:
    // 21:40 gives 21. The hour selects the night or the morning colours.
    const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
    const int hour = int(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
    const char* top = SkyPainter::IsNight(hour) ? SkyPainter::NightColors[0] : SkyPainter::MorningColors[0];
    const engine::Color32 sky = engine::Color32::From(SkyPainter::ParseHtmlColor(top));
    EXPECT_EQ(picture->GetPixel32(4, picture->Height() - 4), sky);
}

TEST_F(StartupRoadTest, OfflineAtStartShowsTheOfflineDialogAndItsOkGoesOnOnceOnline) {
    bool online = false;
    ASSERT_EQ(RunApp(60, "MainMenu",
                     [&](engine::World& world) {
                         auto& reachability = Reachability(world);
                         reachability.SetPlatformReachable(online);
                         // While offline, the probe is made to answer no. An empty value lifts
                         // that, so from then on the real probe asks the server.
                         reachability.ForceProbe(online ? std::nullopt : std::optional<bool>(false));
                         if (!online && DialogShows(kOffline)) {
                             // The flag changes before OK is pressed, but the network hears of it
                             // only when the observer runs in the next frame.
                             online = true;
                             UIPopupBox::Instance()->PressOk();
                         }
                     }),
              0);
    EXPECT_TRUE(online);
    EXPECT_TRUE(log.Contains(std::string("[dialog] ") + kOffline));
    EXPECT_TRUE(Requested("MainTest.json"));
}

TEST_F(StartupRoadTest, OfflineWhenOkIsPressedShowsTheToastAndTheOfflineDialogAgain) {
    int presses = 0;
    ASSERT_EQ(RunApp(20, "",
                     [&](engine::World& world) {
                         Reachability(world).SetPlatformReachable(false);
                         Reachability(world).ForceProbe(false);
                         // Stops after two presses. The second is possible only if the dialog came
                         // back after the first, which is what the test is about.
                         if (presses < 2 && DialogShows(kOffline)) {
                             ++presses;
                             UIPopupBox::Instance()->PressOk();
                         }
                     }),
              0);
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(log.Contains("[toast] Check Your Connection!"));
    // No scene was named for this run, so it returns 0 even though the menu never loads.
    EXPECT_FALSE(SceneTime("MainMenu"));
}

// A failing step shows the error dialog (the main menu behind it for the version and the main
// configuration); OK once the fault is gone fetches the rest of the configuration.
TEST_F(StartupRoadTest, EachFailingStepShowsTheErrorDialogAndItsOkRetries) {
    struct Case {
        const char* file;
        bool menuBehindDialog;
    };
    // The last column says whether the main menu has loaded by the time OK is pressed. A failure
    // in the stories file leaves the dialog without the menu behind it.
    const Case cases[] = {{"Version.json", true}, {"MainTest.json", true}, {"Stories.json", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dataDir = data.Path() / c.file;
        server.SetFault(std::string(kConfigPath) + c.file, ContentServer::Fault::ServerError);
        bool pressed = false;
        bool menuBeforeOk = false;
        std::optional<double> shownAt;
        ASSERT_EQ(RunApp(30, "",
                         [&](engine::World& world) {
                             Reachability(world).SetPlatformReachable(true);
                             Reachability(world).ForceProbe(true);  // the probe reads the faulty version file
                             // Once pressed, the observer does nothing more, so a second error
                             // dialog would stay open and the menu might never load.
                             if (pressed || !DialogShows(GlobalConstant::ErrorOccurred)) return;
                             // Two seconds on the dialog, time for a scene to load behind it.
                             const double now = world.GetClock().UnscaledTime();
                             if (!shownAt) shownAt = now;
                             if (now >= *shownAt + 2.0) {
                                 pressed = true;
                                 // Has to be read before the press, because OK leads to the menu
                                 // in every case and the log would then no longer show the
                                 // difference.
                                 menuBeforeOk = SceneTime("MainMenu").has_value();
                                 // The fault goes before the press, so that the retry it starts
                                 // meets a healthy server.
                                 server.ClearFaults();
                                 UIPopupBox::Instance()->PressOk();
                             }
                         }),
                  0);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(menuBeforeOk, c.menuBehindDialog);
        EXPECT_TRUE(SceneTime("MainMenu"));
        EXPECT_TRUE(Requested("Stories.json"));
    }
}

TEST_F(StartupRoadTest, AFailedVoiceOverDownloadShowsTheErrorDialogAndItsOkFetchesAgain) {
    // Gives the second run a stored configuration to start from, so what remains to fetch is
    // mainly the voice files of the new language.
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    // Applies to whatever is asked for, so the names of the voice files need not be known here.
    server.SetFault(std::string(ContentServer::kEveryPath), ContentServer::Fault::ServerError);
    bool pressed = false;
    ASSERT_EQ(RunApp(60, "MainMenu",
                     [&](engine::World& world) {
                         Reachability(world).SetPlatformReachable(true);
                         Reachability(world).ForceProbe(true);
                         // Set in every frame, because the state object does not exist from the
                         // start and a value loaded later would otherwise win.
                         if (auto* state = LocalDataManager::Instance()) state->SaveData().CurrentLanguage = "Spanish";
                         if (!pressed && DialogShows(GlobalConstant::ErrorOccurred)) {
                             pressed = true;
                             server.ClearFaults();
                             UIPopupBox::Instance()->PressOk();
                         }
                     }),
              0)
        << LogTail();
    EXPECT_TRUE(pressed);
    const auto files = RequestedFiles();
    // The list covers only the second run, so a voice file in it was asked for after the language
    // changed.
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".mp3"); }));
}

TEST_F(StartupRoadTest, AStalledServerEndsInItsTimeOutRoad) {
    // The connection gets no answer, so nothing but the app's own time limit can end the wait. The
    // 60 simulated seconds have to be longer than that limit.
    server.SetFault(std::string(kConfigPath) + "MainTest.json", ContentServer::Fault::Stall);
    ASSERT_EQ(RunApp(60, ""), 0);
    EXPECT_TRUE(log.Contains(std::string("[dialog] ") + GlobalConstant::ErrorOccurred));
    EXPECT_TRUE(SceneTime("MainMenu"));
}

// Broken content from the server ends in the failure road, never in a crash or a silent empty app.
TEST_F(StartupRoadTest, BrokenContentEndsInTheFailureRoad) {
    struct Case {
        const char* file;
        const char* content;
    };
    // Three kinds of damage: text where the version should be a number, a number where an address
    // should be text, and a file that is not JSON at all.
    const Case cases[] = {
        {"Version.json", R"({"ver": "two", "md5": "0"})"},
        {"MainTest.json", R"({"LocalizationUrl": 5})"},
        {"Stories.json", "this is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dataDir = data.Path() / c.file;
        // The version is written first, because the first row then replaces that same file with
        // its broken one.
        ServeVersion(3.0);
        ServeConfigFile(c.file, c.content);
        ASSERT_EQ(RunApp(20, ""), 0);
        EXPECT_TRUE(log.Contains(std::string("[dialog] ") + GlobalConstant::ErrorOccurred));
        // Puts the good files back, so that each row has one broken file only.
        ServeSampleContent();
    }
}

// Nothing forced: the app's own reachability decides, from where the content comes from.
void LeaveTheNetworkAlone(engine::World&) {}

TEST_F(StartupRoadTest, AServerErrorOnTheVersionFileRunsItsFailureRoadNotTheOfflineDialog) {
    server.SetFault(std::string(kConfigPath) + "Version.json", ContentServer::Fault::ServerError);
    // Passing this function, although it does nothing, counts as an observer, so the run does not
    // force the network to read as reachable.
    ASSERT_EQ(RunApp(20, "", LeaveTheNetworkAlone), 0);
    EXPECT_TRUE(log.Contains(std::string("[dialog] ") + GlobalConstant::ErrorOccurred)) << LogTail();
    // A server that answers with an error is still reachable, so this must not be taken for being
    // offline.
    EXPECT_FALSE(log.Contains(std::string("[dialog] ") + kOffline));
}

TEST_F(StartupRoadTest, AFirstStartOnBundledContentReachesTheMainMenuWithNoServerAtAll) {
    testsupport::TempDir bundle;
    // The addresses inside the files are made to point into the bundle, so nothing in them leads
    // back to the server.
    ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, "file://" + bundle.Path().string());
    generator.AddMadeFiles(MERROWIN_MADE_CONTENT_DIR);
    ASSERT_TRUE(generator.Generate(bundle.Path())) << generator.Errors().front();
    // Any request that still went to the server would fail, and the run would end in a dialog
    // instead of the menu.
    server.Stop();
    // Filled in by hand, because the fixture's own run always uses the server as its content base.
    app::RunOptions options;
    options.packageId = "com.brelmor.merrowin";
    options.dataDir = dataDir;
    options.contentBase = "file://" + bundle.Path().string();
    options.headless = true;
    options.seconds = 60;
    options.untilScene = "MainMenu";
    app::AppHost host(options);
    host.OnEachFrame(LeaveTheNetworkAlone);
    EXPECT_EQ(host.Run(), 0) << LogTail();
    EXPECT_FALSE(log.Contains(std::string("[dialog] ") + kOffline));
}

// A server that sends its answers one byte every half second holds neither a frame for long nor the run
// past its bound.
TEST_F(StartupRoadTest, ATricklingServerKeepsTheRunsBound) {
    server.SetFault(std::string(ContentServer::kEveryPath), ContentServer::Fault::Trickle);
    // Lies between the 3.7 seconds of the posters and the 6.7 at which the menu could first
    // appear.
    constexpr double kBound = 6.0;  // past the posters, so the version file is on its way when the run ends
    const struct {
        const char* name;
        std::optional<double> seconds;
        std::optional<long long> frames;
    } cases[] = {{"seconds", kBound, std::nullopt}, {"frames", std::nullopt, static_cast<long long>(kBound * 60)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataDir = data.Path() / c.name;
        app::RunOptions options;
        options.packageId = "com.brelmor.merrowin";
        options.dataDir = dataDir;
        options.contentBase = server.Url("");
        options.contentBase.pop_back();
        options.headless = true;
        options.seconds = c.seconds;
        options.frames = c.frames;
        app::AppHost host(options);
        host.OnEachFrame(LeaveTheNetworkAlone);
        log.Clear();
        // Measures real time, not the app's simulated clock, because a frame blocked on the
        // network would show only here.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(host.Run(), 0);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // One byte every half second means that an answer of 30 bytes takes 15 seconds. A run that
        // waited for it, in a frame or while closing down, would go well past these 7 seconds.
        EXPECT_LT(took, kBound + 1.0) << LogTail();
        EXPECT_TRUE(Requested("Version.json")) << LogTail();
    }
}

}  // namespace
