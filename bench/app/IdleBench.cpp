// The app on a screen that waits for the child, stepped for 600 frames offscreen on the window's path (a
// frame is drawn only when something on it changed): the main menu, whose wheels, bee and clouds move,
// and a still panel of the learning wheel. Each runs the whole app headless on the simulated clock from
// the start, lets the screen settle, and then counts. The "EveryFrame" cases ask for every frame to be
// drawn, for comparison with a window that never skips one. The reported time is the main thread's CPU time
// over the 600 frames; the counters give frames drawn, CPU and draw milliseconds per frame, and how many
// of the frame's first draw calls the still layers held at the end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppHost.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr long long kMeasuredFrames = 600;

struct Screen {
    const char* scene;     // measured once this scene is up...
    double settleSeconds;  // ...and this long after it loaded (the menu's wheels slide in)
    const char* script;    // how the run gets there
};

constexpr Screen kMainMenu{"MainMenu", 4.0, ""};
// The learning wheel's first panel, opened from the menu's "Learning" cabin.
constexpr Screen kLearningPanel{"LearningWheelActivity", 10.0,
                                "at 12 tap-object \"Learning\"\n"
                                "at 18 tap-object \"1\"\n"};

struct Figures {
    long long framesDrawn = 0;
    double cpuSeconds = 0;
    double drawSeconds = 0;
    std::size_t stillCalls = 0;
    bool reached = false;
};

Figures Measure(const Screen& screen, bool everyFrame) {
    const auto data = std::filesystem::temp_directory_path() / "bench_idle";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app::RunOptions options;
    options.packageId = "com.brelmor.merrowin";
    options.dataDir = data / "data";
    options.contentBase = MERROWIN_BUNDLED_CONTENT_URL;
    options.headless = true;
    options.seconds = 120;
    options.seed = 1;
    if (*screen.script) {
        options.scriptFile = data / "go.script";
        std::ofstream(options.scriptFile) << screen.script;
    }

    Figures figures;
    double loadedAt = -1;
    bool opened = false;
    long long counted = -1;  // frames measured so far; -1 before the measurement starts
    double cpuStart = 0;
    long long drawnStart = 0;
    app::AppHost host(options);
    host.OnEachFrame([&](engine::World& world) {
        auto& renderer = world.Service<engine::Renderer>();
        const double now = world.GetClock().UnscaledTime();
        if (loadedAt < 0) {
            if (world.Service<engine::SceneManager>().GetActiveScene().Name() == screen.scene) loadedAt = now;
            return;
        }
        if (counted < 0) {
            if (now < loadedAt + screen.settleSeconds) return;
            // The first offscreen frame is always drawn; counting starts after it.
            if (!opened) {
                renderer.OpenOffscreenFrames();
                opened = true;
                return;
            }
            counted = 0;
            cpuStart = engine::FrameStats::ThreadCpuSeconds();
            drawnStart = renderer.FramesDrawn();
            figures.reached = true;
        } else {
            figures.drawSeconds += renderer.LastDrawSeconds();
        }
        if (counted == kMeasuredFrames) {
            figures.cpuSeconds = engine::FrameStats::ThreadCpuSeconds() - cpuStart;
            figures.framesDrawn = renderer.FramesDrawn() - drawnStart;
            figures.stillCalls = renderer.StillCalls();
            world.Service<engine::Application>().Quit();
            return;
        }
        if (everyFrame) renderer.RedrawNextFrame();
        ++counted;
    });
    host.Run();
    std::filesystem::remove_all(data);
    return figures;
}

void BM_Idle(benchmark::State& state, const Screen& screen, bool everyFrame) {
    Figures figures;
    for (auto _ : state) {
        figures = Measure(screen, everyFrame);
        state.SetIterationTime(figures.cpuSeconds);
    }
    if (!figures.reached) {
        state.SkipWithError((std::string("the run never settled on ") + screen.scene).c_str());
        return;
    }
    state.counters["frames_drawn"] = static_cast<double>(figures.framesDrawn);
    state.counters["cpu_ms_per_frame"] = figures.cpuSeconds * 1000.0 / kMeasuredFrames;
    state.counters["still_calls"] = static_cast<double>(figures.stillCalls);
    state.counters["draw_ms_per_frame"] = figures.drawSeconds * 1000.0 / kMeasuredFrames;
}

BENCHMARK_CAPTURE(BM_Idle, MainMenu, kMainMenu, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Idle, MainMenuEveryFrame, kMainMenu, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Idle, LearningPanel, kLearningPanel, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Idle, LearningPanelEveryFrame, kLearningPanel, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
