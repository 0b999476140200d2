#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AnimationTrack.h"

namespace engine {

// A named clip: keyed tracks over a hierarchy, a length, looping or held at its end, and events (a name at
// a time in the clip) that the player hands to its listeners when its time passes them.
class AnimationClip {
public:
    struct ClipEvent {
        double time = 0.0;
        std::string name;
    };

    // `length` 0 takes the last key's time.
    AnimationClip(std::string name, std::vector<AnimationTrack> tracks, bool loop = false, double length = 0.0,
                  std::vector<ClipEvent> events = {});

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<ClipEvent>& Events() const { return events_; }

    // The pose at `time` in clip seconds (wrapped for a looping clip, clamped otherwise). Tracks whose
    // object or renderer is missing are handed to `missing`.
    void Sample(Transform& root, double time, const AnimationTrack::AttachmentResolver* resolver = nullptr,
                const std::function<void(const AnimationTrack&)>& missing = {}) const;
    // The pose at a time already inside the clip (0..length), for players that wrap time themselves.
    void SampleClipTime(Transform& root, double clipTime, const AnimationTrack::AttachmentResolver* resolver = nullptr,
                        const std::function<void(const AnimationTrack&)>& missing = {}) const;
    // Clip time shown at `time` seconds since the start.
    double LocalTime(double time) const;
    // Names of the events in (from, to] seconds since the start, counting every pass of a looping clip.
    // Players start from a negative time, so an event at 0 fires as the clip starts.
    void EventsPassed(double from, double to, std::vector<std::string>& out) const;

private:
    std::string name_;
    std::vector<AnimationTrack> tracks_;
    bool loop_;
    double length_;
    std::vector<ClipEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
