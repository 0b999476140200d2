/*
 * Carries out one run from finished options and returns the process's exit code. Run makes the
 * world first, then fetches the engine services from it one by one and sets them up, and only at
 * the end loads the first scene and hands control to the run loop. Most set-up failures return
 * early with 1 and an input script that does not load returns 2, so the loop never starts half
 * configured. The world is a local of Run, so hooks that refer to it are used only while Run is on
 * the stack.
 */
#include "AppHost.h"

#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/RunLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/speech/SpeechSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/constants/AppSettings.h"
#include "platform/Platform.h"
#include "AppManagers.h"
#include "SceneCatalog.h"
#include "SceneScreenshots.h"

namespace app {
namespace {

// Success is judged by the error code and not by the return value, because create_directories also
// returns false when the folder already exists.
bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engine::Log::Error("cannot create the folder " + folder.string() + ": " + error.message());
    return !error;
}

}  // namespace

int AppHost::Run() {
    // The realtime switch only matters together with headless: a windowed run gets the real clock
    // whether or not it is given.
    const bool simulated = options_.headless && !options_.realtime;
    engine::World world(simulated ? engine::Clock::Mode::Simulated : engine::Clock::Mode::Realtime);
    // The test is whether a seed was given, not its value, so a seed of 0 counts as a seed.
    if (options_.seed) engine::Random::InitState(*options_.seed);

    auto& application = world.Service<engine::Application>();
    application.SetPackageId(options_.packageId);
    application.SetVersion(kVersion);
    // The folder is prepared before its path is handed on and before the preference store is
    // requested below, so a failure here ends the run ahead of both.
    if (!engine::DataFolder::Prepare(options_.dataDir).ready) return 1;
    application.SetPersistentDataPath(options_.dataDir);
    engine::Log::SetRunReportEnabled(options_.headless);
    world.Service<engine::PreferenceStore>();
    AppSettings::ContentServer = options_.contentBase;
    AppManagers::StartLanguage = options_.language;
    platform::PlatformSettings platformSettings;
    platformSettings.dataFolder = options_.dataDir;
    platformSettings.contentUrl = options_.contentBase;
    platformSettings.offline = options_.offline;
    platformSettings.windowRun = !options_.headless;
    // A headless run is a test or a tour: what it saves stays in its own data folder, never the user's pictures.
    platformSettings.picturesFolder =
        options_.headless ? options_.dataDir / "Pictures" : platform::PlatformSettings::DefaultPicturesFolder();
    platformSettings.microphonePermission = options_.microphonePermission;
    world.Service<platform::Platform>().Configure(std::move(platformSettings));

    world.Service<engine::Screen>().Apply(options_.display);
    auto& renderer = world.Service<engine::Renderer>();
    if (!options_.screenshotDir.empty()) {
        if (!MakeFolder(options_.screenshotDir)) return 1;
        renderer.SetScreenshotDir(options_.screenshotDir);
    }
    if (!options_.headless && !renderer.OpenWindow("Merrowin")) {
        engine::Log::Error("no window could be opened; run with --headless where there is no display");
        return 1;
    }

    world.Service<engine::Input>();
    world.Service<engine::EventSystem>();
    if (!options_.scriptFile.empty()) {
        auto loaded = engine::InputScript::Load(options_.scriptFile);
        for (const auto& error : loaded.errors) engine::Log::Error(options_.scriptFile.string() + ": " + error);
        // Every load error has been logged with the script's name by now, so the user sees the
        // whole list and not just the first.
        if (!loaded.Ok()) return 2;
        auto& player = world.Service<engine::InputScriptPlayer>();
        if (!options_.screenshotDir.empty()) {
            player.onScreenshot = [&renderer](const std::string& label) { renderer.RequestScreenshot(label); };
        }
        player.Play(std::move(loaded.script));
    }

    // The driver is chosen before the audio system is requested on the next line; keep this order
    // so a headless run does not reach for a real device.
    if (options_.headless) engine::AudioDevice::Get().SetDriver("dummy");
    auto& audio = world.Service<engine::AudioSystem>();
    if (!options_.audioCapture.empty() && !audio.StartCapture(options_.audioCapture)) return 1;

    world.Service<engine::SpeechSystem>().Configure({options_.microphone});

    SceneCatalog::RegisterAll();
    auto& scenes = world.Service<engine::SceneManager>();
    // Declared after the world so that it is destroyed before it: its destructor takes its
    // handlers off the scene manager and the world. It is filled before the first LoadScene, so
    // the first scene gets a picture too.
    std::optional<SceneScreenshots> screenshots;
    if (!options_.screenshotDir.empty()) screenshots.emplace(world, scenes, renderer);
    // Without a first scene the run ends here: with 0 if no scene was awaited, but with
    // kMissedScene if --until-scene was given, since that scene can no longer load.
    if (!engine::SceneRegistry::Contains(kFirstScene)) {
        engine::Log::Error(std::string("no scene named ") + kFirstScene + " is registered; nothing to run yet");
        return options_.untilScene.empty() ? 0 : engine::RunLoop::kMissedScene;
    }
    // Last of the end-of-frame hooks, so a frame's figure holds its scene switch.
    if (!options_.frameStats.empty() && !world.Service<engine::FrameStats>().Open(options_.frameStats)) return 1;
    // An unset observer is not hooked, because calling an empty std::function throws.
    if (observer_) world.AddPhaseHook(engine::FramePhase::Input, [this, &world] { observer_(world); });
    scenes.LoadScene(kFirstScene);
    return engine::RunLoop({options_.seconds, options_.frames, options_.untilScene}).Run(world);
}

}  // namespace app
