#pragma once

#include <string>
#include <vector>

#include "VideoBackend.h"
#include "engine/math/Color.h"

namespace engine {

// The video double: records every call and keeps the state a real back-end would report; the test says
// what happens (Emit) and moves the position (time, duration). Poll hands out what was emitted and fills
// the frame with `frameColor` once a frame is "decoded".
class ScriptedVideoBackend : public VideoBackend {
public:
    bool Open(const std::string& location, bool startWhenReady) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override { return open_ && playing_; }
    void SeekSeconds(double seconds) override;
    double CurrentSeconds() const override { return time; }
    double DurationSeconds() const override { return duration; }
    void SetMuted(bool muted) override { this->muted = muted; }
    std::vector<VideoEvent> Poll(Texture& frame) override;

    void Emit(VideoEventType type, std::string error = {});
    // The next Poll draws one frame of this size.
    void DecodeFrame(int width = 64, int height = 36) { frameWidth_ = width, frameHeight_ = height; }

    std::vector<std::string> calls;  // "Open PATH", "Play", "Pause", "Stop", "Close", "Seek S"
    double time = 0;
    double duration = 0;
    bool muted = false;
    bool refuseOpen = false;
    Color32 frameColor{40, 160, 220, 255};

private:
    bool open_ = false;
    bool playing_ = false;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::vector<VideoEvent> pending_;
};

}  // namespace engine
