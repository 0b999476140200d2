#pragma once

#include <string>

#include "AnimationClip.h"
#include "engine/core/Event.h"

namespace engine {

// One animation playing (or queued) on a track of a SkeletalFigure. The figure advances it; callers keep
// the shared handle to listen for its completion or to change its speed.
class FigureTrackEntry {
public:
    FigureTrackEntry(int track, AnimationClipPtr clip, bool loop, double delay)
        : track_(track), clip_(std::move(clip)), loop_(loop), delay_(delay) {}

    int Track() const { return track_; }
    const std::string& Name() const { return clip_->Name(); }
    const AnimationClipPtr& Clip() const { return clip_; }
    bool Loop() const { return loop_; }
    double Duration() const { return clip_->Length(); }
    // Seconds played (grows past the duration; a loop shows it wrapped).
    double Time() const { return time_; }
    // Seconds to wait after the entry before it, for queued entries.
    double Delay() const { return delay_; }
    // Passes completed (a held animation completes once).
    int CompletedPasses() const { return completed_; }
    bool IsComplete() const { return completed_ > 0; }

    double timeScale = 1.0;
    // Each completed pass: every loop, or the end of a held animation.
    Event<> onComplete;

private:
    friend class SkeletalFigure;

    int track_;
    AnimationClipPtr clip_;
    bool loop_;
    double delay_;
    double time_ = 0.0;
    int completed_ = 0;
};

}  // namespace engine
