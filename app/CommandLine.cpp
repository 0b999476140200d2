/*
 * Turns the argument list and a few environment values into complete run options, or into an exit
 * code when the run should not go on. Parse ties each switch to a field of the options or to a
 * local, lets CLI11 fill and check them, and then works out what depends on other values: the
 * package id from the edition, the data folder from the package id, the content base from the
 * environment. The environment comes in as a parameter, so Parse itself reads no process variables
 * and a caller can supply its own.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdlib>
#include <ostream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace app {
namespace {

// The views point at string literals, which live as long as the process, so the table owns no
// text.
struct EditionEntry {
    std::string_view name;
    std::string_view packageId;
};

// The check on --edition in Parse names these entries by index, so a new edition has to be added
// there as well or the parser refuses it.
constexpr std::array kEditions{
    EditionEntry{"merrowin", "com.brelmor.merrowin"},
    EditionEntry{"mossy-pip", "com.lunabell.pebblix"},
};

// getenv gives null for an unset variable, and a std::string must not be built from null. Unset
// and set but empty look the same to callers.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

CommandLine::Environment CommandLine::Environment::FromProcess() {
#ifdef MERROWIN_BUNDLED_CONTENT_URL
    std::string bundled = MERROWIN_BUNDLED_CONTENT_URL;
#else
    // With no bundled address built in, the content base stays empty unless --content is given.
    std::string bundled;
#endif
    return Environment{EnvOrEmpty("XDG_DATA_HOME"), EnvOrEmpty("HOME"), std::move(bundled)};
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<std::string> CommandLine::PackageIdForEdition(std::string_view edition) {
    for (const auto& entry : kEditions) {
        if (entry.name == edition) return std::string(entry.packageId);
    }
    return std::nullopt;
}

std::filesystem::path CommandLine::DefaultDataDir(const Environment& env, std::string_view packageId) {
    // A relative folder would follow the working folder, so a start from elsewhere would miss the saved state.
    const auto absolute = [](const std::string& folder) { return !folder.empty() && folder.front() == '/'; };
    std::filesystem::path base;
    // A relative value counts as unset. With XDG_DATA_HOME "data", HOME "/home/kid" and the
    // package id "com.brelmor.merrowin", the first test fails, the second holds, and the result is
    // /home/kid/.local/share/merrowin/com.brelmor.merrowin.
    if (absolute(env.xdgDataHome)) {
        base = env.xdgDataHome;
    } else if (absolute(env.home)) {
        base = std::filesystem::path(env.home) / ".local" / "share";
    } else {
        std::error_code error;
        // The error_code overload does not throw when the working folder cannot be read, for
        // instance because it was deleted; /tmp stands in then.
        base = std::filesystem::current_path(error);
        if (error || base.empty()) base = "/tmp";
        const auto folder = base / "merrowin" / std::string(packageId);
        engine::Log::Warning("No absolute XDG_DATA_HOME or HOME; the data folder is " + folder.string());
        return folder;
    }
    return base / "merrowin" / std::string(packageId);
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, const Environment& env, std::ostream& out,
                                       std::ostream& err) {
    CLI::App cli{"Merrowin: a children's learning-and-play app", "merrowin"};
    RunOptions options;
    std::string edition = "merrowin";
    std::string dataDir;
    // Seconds, frames and the seed are parsed into plain locals and copied into their optionals
    // only if the switch was given. That keeps "--frames 0", a bound of zero, apart from no bound
    // at all.
    double seconds = 0;
    long long frames = 0;

    cli.add_option("--edition", edition, "Edition to run")
        ->check(CLI::IsMember({std::string(kEditions[0].name), std::string(kEditions[1].name)}))
        ->default_val("merrowin");
    cli.add_option("--data-dir", dataDir, "Persistent data folder (default $XDG_DATA_HOME/merrowin/<package id>)");
    // CLI11 keeps a reference to the bound variable and writes to it during parse, so the options
    // and the locals must stay in place until then.
    cli.add_option("--content", options.contentBase,
                   "Content server base: scheme, host and leading path, no trailing slash (default: the "
                   "bundled content by file://)");
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_flag("--realtime", options.realtime, "Use the real clock in a headless run");
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Quit after S seconds of app time")->check(CLI::NonNegativeNumber);
    auto* framesOpt = cli.add_option("--frames", frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--until-scene", options.untilScene,
                   "Quit with status 0 once this scene has loaded; non-zero if another bound comes first");
    cli.add_flag("--offline", options.offline, "Treat the network as unreachable");
    cli.add_option("--screenshot-dir", options.screenshotDir, "Write a PNG at each scene change and on request");
    cli.add_option("--script", options.scriptFile, "Feed scripted taps, drags and keys from FILE");
    cli.add_option("--audio-capture", options.audioCapture, "Write everything the app plays to a WAV file");
    cli.add_option("--language", options.language,
                   "Start in this language, as if a parent had picked it in the language list (e.g. Spanish)");
    cli.add_option("--frame-stats", options.frameStats,
                   "Write per frame its main-thread CPU time, whether it was drawn and the draw's time to FILE");
    cli.add_option("--microphone", options.microphone,
                   "Hear this WAV file as the microphone, from its start at each listening run")
        ->check(CLI::ExistingFile);
    cli.add_option("--microphone-permission", options.microphonePermission,
                   "How the microphone permission stands: granted, ask (the dialog grants), denied or never-ask")
        ->check(CLI::IsMember({"granted", "ask", "denied", "never-ask"}));
    std::uint32_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed the random picks, so a headless run repeats itself");
    std::string window, dpi, safeArea;
    // A CLI11 validator returns an empty string to accept a value and a message to refuse it.
    // These checks throw the parsed result away; the text is parsed again after cli.parse to fill
    // the display options.
    cli.add_option("--window", window, "Window size WxH in pixels (default 1280x720)")
        ->check(CLI::Validator(
            [](std::string& v) {
                return engine::DisplayOptions::ParseWindowSize(v) ? std::string() : "expected WxH, e.g. 1280x720";
            },
            "WxH"));
    cli.add_option("--dpi", dpi, "Dots per inch the screen reports")
        ->check(CLI::Validator(
            [](std::string& v) {
                return engine::DisplayOptions::ParseDpi(v) ? std::string() : "expected a positive number";
            },
            "D"));
    cli.add_option("--safe-area", safeArea, "Safe area x,y,w,h in pixels, measured from the bottom-left")
        ->check(CLI::Validator(
            [](std::string& v) {
                return engine::DisplayOptions::ParseSafeArea(v) ? std::string() : "expected x,y,w,h";
            },
            "x,y,w,h"));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError. exit prints the help to out or the
        // error to err and returns the matching code, 0 for help, so the empty options mean "stop"
        // and not always "failed".
        return Result{std::nullopt, cli.exit(e, out, err)};
    }

    // The optional holds a value here: the default edition is in the table and the check above
    // lets through only names from it.
    options.packageId = *PackageIdForEdition(edition);
    options.dataDir = dataDir.empty() ? DefaultDataDir(env, options.packageId) : std::filesystem::path(dataDir);
    if (options.contentBase.empty()) options.contentBase = env.bundledContentBase;
    while (options.contentBase.size() > 1 && options.contentBase.back() == '/') options.contentBase.pop_back();
    if (*secondsOpt) options.seconds = seconds;
    if (*framesOpt) options.frames = frames;
    if (*seedOpt) options.seed = seed;
    // When no size comes back, the width and height keep the defaults of DisplayOptions.
    if (auto size = engine::DisplayOptions::ParseWindowSize(window)) {
        options.display.width = size->first;
        options.display.height = size->second;
    }
    options.display.dpi = engine::DisplayOptions::ParseDpi(dpi);
    options.display.safeArea = engine::DisplayOptions::ParseSafeArea(safeArea);
    return Result{std::move(options), 0};
}

}  // namespace app
