#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/core/WorldHookId.h"

namespace engine {

class World;

// Writes one line per frame to a file (the app's `--frame-stats FILE`): the frame number, the real
// seconds since the stats began, the main thread's CPU milliseconds spent on the frame, whether the frame
// was drawn and presented (1) or skipped because nothing on screen changed (0), and the milliseconds the
// draw and present took. Tab-separated with a header line, so a spreadsheet or awk reads it.
//
// The CPU time is the thread's own (sleeping while the frame waits its turn costs none); a frame's figure
// runs from the end of the frame before it, so a scene switch at the end of a frame counts in that frame.
// A frame not drawn has a draw time of 0. Screenshots are not counted as drawn frames (their time is in the
// CPU figure).
class FrameStats {
public:
    explicit FrameStats(World& world);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // False (and a log line) when the file cannot be written.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const { return file_ != nullptr; }
    void Close();

    // The calling thread's CPU seconds so far.
    static double ThreadCpuSeconds();

private:
    void OnEndOfFrame();

    World& world_;
    WorldHookId hook_ = 0;
    std::FILE* file_ = nullptr;
    double startReal_ = 0;
    double lastCpu_ = 0;
};

}  // namespace engine
