#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// Flips the SpriteRenderer on its object through a list of sprites at a frame rate: once (ending on the
// last frame), looping, or ping-pong (there and back, the end frames shown once per turn). Once plays
// finish with onFinished; a ping-pong finishes after `pingPongTurns` turns when that is above 0.
class FrameAnimation : public Component {
public:
    enum class Mode { Once, Loop, PingPong };

    std::vector<SpritePtr> frames;
    double framesPerSecond = 12.0;
    Mode mode = Mode::Loop;
    int pingPongTurns = 0;  // 0: forever
    bool playOnEnable = true;
    bool useUnscaledTime = false;
    Event<> onFinished;

    void Play();  // from the first frame
    void Stop();  // stays on the frame shown
    bool IsPlaying() const { return playing_; }
    int CurrentFrame() const { return current_; }
    // Frame index shown `seconds` after the start.
    int FrameAt(double seconds) const;
    // Seconds of one pass (Once, Loop) or one turn there and back (PingPong).
    double CycleDuration() const;

    void Advance(double seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool FinishedAt(double seconds) const;
    void Show(int frame);

    bool playing_ = false;
    double time_ = 0.0;
    int current_ = -1;
};

}  // namespace engine
