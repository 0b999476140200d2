#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Path;

// The demonstration hand: moves a pointing hand along a stroke's centre line from its start, over and
// over, until stopped. Lives on the hand's own object, which it shows and hides.
class TracingHandDemo : public engine::Component {
public:
    static constexpr double kStrokeSeconds = 1.6;
    static constexpr double kPauseSeconds = 0.6;

    void Play(Path* path);
    void Stop();
    bool IsPlaying() const { return playing_; }

private:
    engine::Routine Demonstrate(engine::Ref<Path> path);
    void Show(bool visible);

    bool playing_ = false;
};
