#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/DisplayOptions.h"

namespace app {

// How one run of the app was asked to go, as read from the command line.
struct RunOptions {
    std::string packageId;  // picks the edition
    std::filesystem::path dataDir;
    std::string contentBase;  // scheme, host and leading path, no trailing slash
    bool headless = false;
    bool realtime = false;  // headless runs use the simulated clock unless this is set
    bool offline = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string untilScene;
    std::filesystem::path screenshotDir;
    std::filesystem::path scriptFile;
    std::filesystem::path audioCapture;  // WAV file receiving everything mixed
    std::filesystem::path frameStats;    // per-frame CPU and draw figures
    std::optional<std::uint32_t> seed;   // replays the random picks of an earlier run
    std::string language;                // the language to start in; empty: the saved one
    std::filesystem::path microphone;    // a WAV file heard as the microphone
    std::string microphonePermission = "granted";
    engine::DisplayOptions display;  // --window, --dpi, --safe-area
};

}  // namespace app
