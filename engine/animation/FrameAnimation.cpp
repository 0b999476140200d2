/*
 * Turns elapsed seconds into a frame index and puts that frame's sprite on the object's
 * SpriteRenderer. The index is worked out afresh from the total time at each advance, so a long
 * frame skips sprites instead of lagging behind. Play resets the time, Update feeds Advance, and
 * Advance ends the run and reports it.
 */
#include "FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

double FrameAnimation::CycleDuration() const {
    const int n = static_cast<int>(frames.size());
    if (n == 0 || framesPerSecond <= 0.0) return 0.0;
    // Ping-pong shows each end frame once per turn: 4 frames run 0 1 2 3 2 1, which is 2 * (4 - 1)
    // = 6 steps. A single frame would give 0 steps, so it is raised to 1.
    const int steps = mode == Mode::PingPong ? std::max(1, 2 * (n - 1)) : n;
    return steps / framesPerSecond;
}

int FrameAnimation::FrameAt(double seconds) const {
    const int n = static_cast<int>(frames.size());
    if (n == 0) return -1;
    if (framesPerSecond <= 0.0 || n == 1) return 0;
    // The small addition keeps a time that rounding left just below a frame boundary from showing
    // the previous frame.
    const long long step = static_cast<long long>(std::floor(std::max(0.0, seconds) * framesPerSecond + 1e-9));
    switch (mode) {
        case Mode::Once:
            return static_cast<int>(std::min<long long>(step, n - 1));
        case Mode::Loop:
            return static_cast<int>(step % n);
        case Mode::PingPong: {
            const long long period = 2LL * (n - 1);
            // Once its turns are used up, a ping-pong rests on the first frame.
            if (pingPongTurns > 0 && step >= period * pingPongTurns) return 0;
            const long long phase = step % period;
            // The way back mirrors the way there: with 4 frames the period is 6, and phase 4 shows
            // frame 6 - 4 = 2.
            return static_cast<int>(phase < n ? phase : period - phase);
        }
    }
    return 0;
}

bool FrameAnimation::FinishedAt(double seconds) const {
    const double cycle = CycleDuration();
    if (mode == Mode::Loop || cycle <= 0.0) return false;
    const double end = mode == Mode::Once ? cycle : cycle * pingPongTurns;
    if (mode == Mode::PingPong && pingPongTurns <= 0) return false;
    return seconds >= end - 1e-9;
}

void FrameAnimation::Show(int frame) {
    current_ = frame;
    if (frame < 0) return;
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) {
        Log::Warning("FrameAnimation on '" + Name() + "' has no SpriteRenderer to animate");
        // Stopping here means the warning is not repeated each frame, and Advance then skips
        // onFinished.
        playing_ = false;
        return;
    }
    renderer->SetSprite(frames[static_cast<std::size_t>(frame)]);
}

void FrameAnimation::Play() {
    time_ = 0.0;
    playing_ = !frames.empty();
    Show(FrameAt(0.0));
}

void FrameAnimation::Stop() { playing_ = false; }

void FrameAnimation::Advance(double seconds) {
    if (!playing_) return;
    time_ += std::max(0.0, seconds);
    const int frame = FrameAt(time_);
    if (frame != current_) Show(frame);
    if (playing_ && FinishedAt(time_)) {
        // Cleared before the event so that a listener can call Play again and the new run keeps
        // going.
        playing_ = false;
        onFinished.Invoke();
    }
}

void FrameAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void FrameAnimation::Update() {
    const Clock& clock = GetWorld().GetClock();
    Advance(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

}  // namespace engine
