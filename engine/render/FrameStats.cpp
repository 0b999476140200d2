/*
 * Logs one tab-separated line per frame with its timing and whether it was drawn. Open starts the
 * clocks and hooks the end of the frame; each hook run reports the CPU time since the previous
 * one.
 */
#include "FrameStats.h"

#include <chrono>
#include <ctime>
#include <string>

#include "Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameStats::FrameStats(World& world) : world_(world) {}

FrameStats::~FrameStats() {
    // The hook captures this object, so it must be removed before the object dies.
    if (hook_) world_.RemovePhaseHook(hook_);
    Close();
}

void FrameStats::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

double FrameStats::ThreadCpuSeconds() {
    timespec now{};
    // This clock counts the calling thread only, so differences make sense only between calls on
    // the same thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool FrameStats::Open(const std::filesystem::path& file) {
    Close();
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        Log::Error("frame stats: cannot write '" + file.string() + "'");
        return false;
    }
    std::fputs("frame\treal_s\tcpu_ms\tdrawn\tdraw_ms\n", file_);
    startReal_ = SteadySeconds();
    lastCpu_ = ThreadCpuSeconds();
    // The hook survives Close, so reopening reuses it instead of logging each frame twice.
    if (!hook_) hook_ = world_.AddPhaseHook(FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
    return true;
}

void FrameStats::OnEndOfFrame() {
    if (!file_) return;
    const double cpu = ThreadCpuSeconds();
    const Renderer& renderer = world_.Service<Renderer>();
    std::fprintf(file_, "%lld\t%.4f\t%.3f\t%d\t%.3f\n", world_.GetClock().FrameCount(), SteadySeconds() - startReal_,
                 (cpu - lastCpu_) * 1000.0, renderer.LastFrameDrawn() ? 1 : 0, renderer.LastDrawSeconds() * 1000.0);
    // Uses the sample from the top, so writing this line counts towards the next frame.
    lastCpu_ = cpu;
}

}  // namespace engine
