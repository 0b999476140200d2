// CPU time per second of playback: our player (libmpv decoding, its software renderer drawing every frame
// into a texture, as the app shows it) against the mpv program with no picture output (--vo=null) on the
// same file, in one run. Both play without sound and in real time, so the figure is what the machine spends
// to keep a video going. Goal: ours at most 1.3 times mpv's. The last line reads
// "ours C ms/s, mpv M ms/s, ratio R".

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/video/MpvVideoBackend.h"

extern char** environ;

namespace {

double CpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Plays the file to its end through our back-end; the CPU milliseconds and the seconds played.
std::pair<double, double> Ours(const std::string& file) {
    engine::MpvVideoBackend backend({.audio = false});
    auto frame = engine::Texture::Create(16, 16);
    const double cpuBefore = CpuMilliseconds(RUSAGE_SELF);
    const auto started = std::chrono::steady_clock::now();
    backend.Open(file, true);
    bool done = false;
    int frames = 0;
    while (!done && std::chrono::steady_clock::now() - started < std::chrono::minutes(2)) {
        const auto version = frame->Version();
        for (const auto& event : backend.Poll(*frame)) {
            if (event.type == engine::VideoEventType::FinishedPlaying || event.type == engine::VideoEventType::Error)
                done = true;
        }
        if (frame->Version() != version) ++frames;
        // A 60 Hz frame loop.
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    std::printf("ours: %d frames drawn in %.2f s\n", frames, wall.count());
    return {CpuMilliseconds(RUSAGE_SELF) - cpuBefore, wall.count()};
}

// The same with the mpv program; nothing when it cannot be run.
std::optional<std::pair<double, double>> Mpv(const std::string& file) {
    std::vector<std::string> arguments = {"mpv",        "--no-config", "--vo=null", "--ao=null", "--really-quiet",
                                          "--hwdec=no", file};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const double cpuBefore = CpuMilliseconds(RUSAGE_CHILDREN);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "mpv", nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    return std::pair{CpuMilliseconds(RUSAGE_CHILDREN) - cpuBefore, wall.count()};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"CPU time per second of video playback, ours against mpv --vo=null"};
    std::string file = MERROWIN_SAMPLE_VIDEO;
    app.add_option("--file", file, "the video to play (a 640x360 sample by default)")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    const auto [oursCpu, oursSeconds] = Ours(file);
    const double ours = oursCpu / oursSeconds;
    const auto mpv = Mpv(file);
    if (!mpv) {
        std::printf("mpv could not be run (tools/install-deps.sh installs it); ours %.1f ms/s\n", ours);
        return 1;
    }
    const double theirs = mpv->first / mpv->second;
    std::printf("ours %.1f ms/s, mpv %.1f ms/s, ratio %.2f\n", ours, theirs, ours / theirs);
    return 0;
}
