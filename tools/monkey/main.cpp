// monkey: seeded random input for the app's headless runs, and the checks on what such a run printed.
//   monkey script --seed N --window WxH --seconds S [--road FILE --opened-at T] --out FILE
//   monkey opened-at --log FILE --scene NAME
//   monkey check --log FILE --run-end S [--script FILE]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "MonkeyRunCheck.h"
#include "engine/input/InputScript.h"
#include "MonkeyScript.h"
#include "ScriptRoad.h"

namespace {

// After the road's last command the scene gets this long to settle before the random input.
constexpr double kSettleSeconds = 1.0;

// Binary mode keeps the bytes as they are. An empty file is no failure: it gives an empty text and
// true.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "monkey: cannot read " << path << "\n";
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

// The peek at the end refuses trailing text: "1280x720" passes, "1280x720p" does not, nor does a
// zero or negative side.
bool ParseWindow(const std::string& text, int& width, int& height) {
    char x = 0;
    std::istringstream in(text);
    return (in >> width >> x >> height) && x == 'x' && width > 0 && height > 0 && in.peek() == EOF;
}

// The window and the road are checked before the output is opened, so bad input returns 2 and
// leaves an existing output file untouched.
int WriteScript(std::uint64_t seed, const std::string& window, double seconds, const std::string& roadFile,
                double openedAt, const std::string& out) {
    MonkeyScript::Settings settings;
    settings.seed = seed;
    settings.seconds = seconds;
    if (!ParseWindow(window, settings.width, settings.height)) {
        std::cerr << "monkey: --window needs WxH, not " << window << "\n";
        return 2;
    }
    std::string text;
    if (!roadFile.empty()) {
        std::string road;
        if (!ReadFile(roadFile, road)) return 2;
        auto cut = ScriptRoad::Until(road, openedAt);
        for (const auto& error : cut.errors) std::cerr << "monkey: " << roadFile << ": " << error << "\n";
        if (!cut.Ok()) return 2;
        text = "# The road of " + roadFile + " (" + std::to_string(cut.commands) + " commands)\n" + cut.text;
        // The random part must start after both the scene's opening and the end of the road's last
        // command. With the opening at 12.0 and a drag that lets go at 12.5, it starts at 13.5.
        // Without a road the start stays 0.
        settings.start = std::max(openedAt, cut.end) + kSettleSeconds;
    }
    const auto script = MonkeyScript::Write(settings);
    text += "# Random input, seed " + std::to_string(seed) + ", " + window + "\n" + script.Text();
    std::ofstream file(out, std::ios::binary);
    // The flush brings out a write error that buffering would hide until the file closes, after
    // success had been reported.
    if (!(file << text) || !file.flush()) {
        std::cerr << "monkey: cannot write " << out << "\n";
        return 2;
    }
    const auto& counts = script.GetCounts();
    std::printf("monkey: seed %llu, %s, %d events (%d taps, %d drags, %d back) from t=%.2f to t=%.2f\n",
                static_cast<unsigned long long>(seed), window.c_str(), counts.Events(), counts.taps, counts.drags,
                counts.backs, settings.start, settings.start + seconds);
    return 0;
}

// Standard output carries nothing but the number, so a caller can capture it and pass it on as
// --opened-at; messages go to standard error. Returns 2 for an unreadable log and 1 when the scene
// is not in it.
int OpenedAt(const std::string& logFile, const std::string& scene) {
    std::string log;
    if (!ReadFile(logFile, log)) return 2;
    auto at = MonkeyRunCheck::SceneOpenedAt(log, scene);
    if (!at) {
        std::cerr << "monkey: the road never opened " << scene << "\n";
        return 1;
    }
    std::printf("%.2f\n", *at);
    return 0;
}

// Returns 0 for a run without failures, 1 for one with failures and 2 when a file cannot be read.
// Without a script there are no touches, so only a scene line ends a row of presses.
int Check(const std::string& logFile, const std::string& scriptFile, double runEnd) {
    std::string log, script;
    if (!ReadFile(logFile, log)) return 2;
    std::vector<double> touches;
    if (!scriptFile.empty()) {
        if (!ReadFile(scriptFile, script)) return 2;
        auto parsed = engine::InputScript::Parse(script);
        double previous = 0;
        // Every command moves the running time, though only taps and drags are recorded: after a
        // key at 5.0, an untimed tap that waits 0.5 is placed at 5.5.
        for (const auto& command : parsed.script.Commands()) {
            // The road's untimed lines count from the one before; the random part is all timed.
            previous = command.at.value_or(previous + command.waitBefore);
            if (command.kind == engine::InputScriptCommand::Kind::Tap ||
                command.kind == engine::InputScriptCommand::Kind::Drag)
                touches.push_back(previous);
        }
    }
    const auto report = MonkeyRunCheck::Check(log, touches, runEnd);
    std::string scenes;
    for (const auto& visit : report.scenes) {
        if (!scenes.empty()) scenes += ", ";
        // The count is shown from the second load on, as in "Splash, MainMenu x2".
        scenes += visit.name + (visit.loads > 1 ? " x" + std::to_string(visit.loads) : "");
    }
    std::printf("monkey: scenes %s\n", scenes.empty() ? "(none)" : scenes.c_str());
    std::printf("monkey: %d back presses, %d judged\n", report.backPresses, report.backJudged);
    for (const auto& failure : report.failures) std::printf("monkey: FAILED %s\n", failure.c_str());
    return report.Ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Seeded random input for the app's headless runs", "monkey"};
    // Exactly one subcommand has to be given, which is why the last return can take check as the
    // remaining case without asking.
    cli.require_subcommand(1);

    std::uint64_t seed = 1;
    // Both opened-at and check bind their --log to logFile; they can share it because a run parses
    // just one of them.
    std::string window = "1280x720", road, out, logFile, scene, checkScript;
    double seconds = 120, openedAt = 0, runEnd = 0;

    auto* script = cli.add_subcommand("script", "Write a random-input script");
    script->add_option("--seed", seed, "Seed of the random picks")->required();
    script->add_option("--window", window, "Window size WxH the points fall in");
    script->add_option("--seconds", seconds, "Seconds of random input")->check(CLI::PositiveNumber);
    script->add_option("--road", road, "A play script whose road into its scene comes first");
    script->add_option("--opened-at", openedAt, "When the road's scene opened (its [scene] line's t)");
    script->add_option("--out", out, "The script file to write")->required();

    auto* opened = cli.add_subcommand("opened-at", "Print when a run's log first opened a scene");
    opened->add_option("--log", logFile, "The run's output")->required();
    opened->add_option("--scene", scene, "The scene")->required();

    auto* check = cli.add_subcommand("check", "Check a random-input run's output");
    check->add_option("--log", logFile, "The run's output")->required();
    check->add_option("--run-end", runEnd, "The app time the run was bounded to")->required();
    check->add_option("--script", checkScript, "The run's input script, whose taps and drags part back presses");

    // On a parse error or a help request this macro returns from main, so the lines below see only
    // options that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    if (*script) return WriteScript(seed, window, seconds, road, openedAt, out);
    if (*opened) return OpenedAt(logFile, scene);
    return Check(logFile, checkScript, runEnd);
}
