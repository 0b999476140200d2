// The start-up road through the whole app, headless, against a content server on 127.0.0.1 serving the
// sample content generated for that server.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "AppHost.h"
#include "ContentGenerator.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "content_server/ContentServer.h"
#include "engine/core/World.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/LocalReachability.h"
#include "platform/Platform.h"
#include "ui/UIPopupBox.h"

namespace {

namespace fs = std::filesystem;
using contentserver::ContentServer;

constexpr const char* kConfigPath = "/bq/pebblix/android/json_cdn_new/";
constexpr const char* kOffline = "You are offline.Check your internet connection to continue";
constexpr double kPosterDelay = 3.7;  // the Merrowin edition's
constexpr double kConfigSettle = 3.0;

struct SceneLine {
    std::string name;
    double seconds;
};

class StartupRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << "no free loopback port";
        ServeSampleContent();
    }
    void ServeSampleContent() {
        ContentGenerator generator(MERROWIN_CONTENT_SOURCE_DIR, server.Url(""), MERROWIN_VOICE_CACHE_DIR);
        ASSERT_TRUE(generator.Generate(served.Path())) << generator.Errors().front();
    }

    // One headless run of the Merrowin edition for `seconds` of simulated time, or until `untilScene`
    // loads. The network reads as reachable unless the observer says otherwise; it sees every frame.
    int RunApp(double seconds, std::string untilScene, std::function<void(engine::World&)> observer = {}) {
        app::RunOptions options;
        options.packageId = "com.brelmor.merrowin";
        options.dataDir = dataDir;
        options.contentBase = server.Url("");
        options.contentBase.pop_back();  // no trailing slash
        options.headless = true;
        options.seconds = seconds;
        options.untilScene = std::move(untilScene);
        app::AppHost host(options);
        host.OnEachFrame([observer = std::move(observer)](engine::World& world) {
            if (!observer) Reachability(world).SetPlatformReachable(true);
            if (observer) observer(world);
        });
        log.Clear();
        server.ClearRequestLog();
        return host.Run();
    }
    int RunToMainMenu() { return RunApp(60, "MainMenu"); }

    // The run's last log lines, for failure messages.
    std::string LogTail(std::size_t count = 40) const {
        const auto& lines = log.Lines();
        std::string tail;
        for (auto i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
        return tail;
    }

    static platform::LocalReachability& Reachability(engine::World& world) {
        return static_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }

    // The "[scene] NAME t=S" lines of the run.
    std::vector<SceneLine> Scenes() const {
        constexpr std::string_view kPrefix = "[scene] ";
        std::vector<SceneLine> scenes;
        for (const auto& text : log.Lines()) {
            const auto start = text.find(kPrefix);
            const auto time = text.find(" t=", start);
            if (start == std::string::npos || time == std::string::npos) continue;
            const auto nameStart = start + kPrefix.size();
            scenes.push_back({text.substr(nameStart, time - nameStart), std::stod(text.substr(time + 3))});
        }
        return scenes;
    }
    std::optional<double> SceneTime(std::string_view name) const {
        for (const auto& scene : Scenes())
            if (scene.name == name) return scene.seconds;
        return std::nullopt;
    }
    // The distinct file names the server was asked for, in order of first request.
    std::vector<std::string> RequestedFiles() const {
        std::vector<std::string> files;
        for (const auto& request : server.RequestLog()) {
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
        std::ofstream(served.Path() / (std::string(kConfigPath).substr(1) + "Version.json"))
            << R"({"ver": )" << version << R"(, "md5": "0"})";
    }
    void ServeConfigFile(std::string_view file, std::string_view content) {
        std::ofstream(served.Path() / (std::string(kConfigPath).substr(1) + std::string(file))) << content;
    }

    static bool DialogShows(std::string_view text) {
        auto* dialog = UIPopupBox::Instance();
        return dialog && dialog->IsShown() && dialog->Text() == text;
    }

    testsupport::TempDir served;
    testsupport::TempDir data;
    fs::path dataDir = data.Path() / "first";
    ContentServer server{served.Path()};
    testsupport::LogCapture log;
};

TEST_F(StartupRoadTest, AFirstRunOnlineReachesTheMainMenuAfterPostersConfigurationAndTheLogo) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    const auto splash = SceneTime("Splash");
    const auto menu = SceneTime("MainMenu");
    ASSERT_TRUE(splash && menu);
    EXPECT_EQ(Scenes().front().name, "PreSplash");
    EXPECT_GE(*menu - *splash, kPosterDelay + kConfigSettle);
    EXPECT_LT(*menu - *splash, kPosterDelay + kConfigSettle + 5.0);
    for (const char* file : {"Version.json", "MainTest.json", "Localization.json", "Videos.json", "Stories.json"})
        EXPECT_TRUE(Requested(file)) << file;
}

TEST_F(StartupRoadTest, ASecondRunWithTheSameVersionFetchesOnlyTheVersionFile) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    EXPECT_EQ(RequestedFiles(), std::vector<std::string>{"Version.json"});
    const auto splash = SceneTime("Splash");
    const auto menu = SceneTime("MainMenu");
    ASSERT_TRUE(splash && menu);
    // The posters were seen, so the menu follows the settle time without the logo's wait.
    EXPECT_GE(*menu - *splash, kPosterDelay + kConfigSettle);
    EXPECT_LT(*menu - *splash, kPosterDelay + kConfigSettle + 1.0);
}

TEST_F(StartupRoadTest, ANewVersionFetchesEverythingAgain) {
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    ServeVersion(2.0);
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    for (const char* file : {"MainTest.json", "Localization.json", "Stories.json", "OtherApps.json"})
        EXPECT_TRUE(Requested(file)) << file;
}

TEST_F(StartupRoadTest, OfflineAtStartShowsTheOfflineDialogAndItsOkGoesOnOnceOnline) {
    bool online = false;
    ASSERT_EQ(RunApp(60, "MainMenu",
                     [&](engine::World& world) {
                         auto& reachability = Reachability(world);
                         reachability.SetPlatformReachable(online);
                         reachability.ForceProbe(online ? std::nullopt : std::optional<bool>(false));
                         if (!online && DialogShows(kOffline)) {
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
                         if (presses < 2 && DialogShows(kOffline)) {
                             ++presses;
                             UIPopupBox::Instance()->PressOk();
                         }
                     }),
              0);
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(log.Contains("[toast] Check Your Connection!"));
    EXPECT_FALSE(SceneTime("MainMenu"));
}

// A failing step shows the error dialog (the main menu behind it for the version and the main
// configuration); OK once the fault is gone fetches the rest of the configuration.
TEST_F(StartupRoadTest, EachFailingStepShowsTheErrorDialogAndItsOkRetries) {
    struct Case {
        const char* file;
        bool menuBehindDialog;
    };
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
                             if (pressed || !DialogShows(GlobalConstant::ErrorOccurred)) return;
                             // Two seconds on the dialog, time for a scene to load behind it.
                             const double now = world.GetClock().UnscaledTime();
                             if (!shownAt) shownAt = now;
                             if (now >= *shownAt + 2.0) {
                                 pressed = true;
                                 menuBeforeOk = SceneTime("MainMenu").has_value();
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
    ASSERT_EQ(RunToMainMenu(), 0) << LogTail();
    server.SetFault(std::string(ContentServer::kEveryPath), ContentServer::Fault::ServerError);
    bool pressed = false;
    ASSERT_EQ(RunApp(60, "MainMenu",
                     [&](engine::World& world) {
                         Reachability(world).SetPlatformReachable(true);
                         Reachability(world).ForceProbe(true);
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
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".mp3"); }));
}

TEST_F(StartupRoadTest, AStalledServerEndsInItsTimeOutRoad) {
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
    const Case cases[] = {
        {"Version.json", R"({"ver": "two", "md5": "0"})"},
        {"MainTest.json", R"({"LocalizationUrl": 5})"},
        {"Stories.json", "this is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dataDir = data.Path() / c.file;
        ServeVersion(3.0);
        ServeConfigFile(c.file, c.content);
        ASSERT_EQ(RunApp(20, ""), 0);
        EXPECT_TRUE(log.Contains(std::string("[dialog] ") + GlobalConstant::ErrorOccurred));
        ServeSampleContent();
    }
}

}  // namespace
