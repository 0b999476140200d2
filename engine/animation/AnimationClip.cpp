/*
 * Turns a running time into a pose and into the names of the events passed. Sample wraps or clamps
 * the time through LocalTime and lets each track write its own value, while EventsPassed works on
 * the unwrapped time, so that it can tell one pass of a loop from the next. A clip does not change
 * after construction and keeps no playback position, so several players can share one.
 */
#include "AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A looping clip walks at most this many passes for events in one frame (a huge frame step or a tiny clip).
constexpr int kMaxEventPasses = 64;
}  // namespace

AnimationClip::AnimationClip(std::string name, std::vector<AnimationTrack> tracks, bool loop, double length,
                             std::vector<ClipEvent> events)
    : name_(std::move(name)), tracks_(std::move(tracks)), loop_(loop), length_(length), events_(std::move(events)) {
    if (length_ <= 0.0) {
        // With no length given, the latest key or event sets it: a last key at 1.5 and an event at
        // 2 give 2. A positive length is kept as it is, even when keys lie beyond it.
        for (const auto& track : tracks_) length_ = std::max(length_, track.EndTime());
        for (const auto& event : events_) length_ = std::max(length_, event.time);
    }
    // EventsPassed hands out names in this order. The stable sort keeps events of equal time in
    // the order they were given.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

double AnimationClip::LocalTime(double time) const {
    if (length_ <= 0.0) return 0.0;
    if (time <= 0.0) return 0.0;
    if (!loop_) return std::min(time, length_);
    // A time of exactly one length wraps to 0, so a looping clip shows its start there: with
    // length 2, 2.0 gives 0 and 5.0 gives 1. Players that need the end pose use SampleClipTime.
    return std::fmod(time, length_);
}

void AnimationClip::Sample(Transform& root, double time, const AnimationTrack::AttachmentResolver* resolver,
                           const std::function<void(const AnimationTrack&)>& missing) const {
    SampleClipTime(root, LocalTime(time), resolver, missing);
}

void AnimationClip::SampleClipTime(Transform& root, double local, const AnimationTrack::AttachmentResolver* resolver,
                                   const std::function<void(const AnimationTrack&)>& missing) const {
    for (const auto& track : tracks_) {
        if (!track.Apply(root, local, resolver) && missing) missing(track);
    }
}

void AnimationClip::EventsPassed(double from, double to, std::vector<std::string>& out) const {
    if (events_.empty() || to <= from) return;
    if (!loop_ || length_ <= 0.0) {
        for (const auto& e : events_) {
            if (e.time > from && e.time <= to) out.push_back(e.name);
        }
        return;
    }
    // Pass n of the loop starts at n * length.
    int pass = from < 0.0 ? 0 : static_cast<int>(std::floor(from / length_));
    // With length 2 and an event at 0.5, the span from 1.9 to 2.6 starts in pass 0, where 0.5 is
    // already behind; pass 1 gives 2.5, which is reported; pass 2 starts at 4, past the span, and
    // ends the walk.
    for (int walked = 0; walked < kMaxEventPasses; ++walked, ++pass) {
        const double base = pass * length_;
        if (base > to) break;
        for (const auto& e : events_) {
            const double at = base + e.time;
            if (at > from && at <= to) out.push_back(e.name);
        }
    }
}

}  // namespace engine
