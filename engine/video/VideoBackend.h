#pragma once

// Video playback: one opened file or stream at a time, decoded and drawn into a texture the UI shows, in a
// window and headless alike. Back-ends: libmpv with its software renderer (MpvVideoBackend) and a scripted
// double for tests (ScriptedVideoBackend); VideoSystem picks one. Callers vet what they open
// (VideoLocation) and poll once per frame on the main thread; the back-end never calls back on its own.
//
// Not here: playlists, subtitles, track choice, rate, looping (nothing in the app asks for them).

#include <string>
#include <vector>

namespace engine {

class Texture;

enum class VideoEventType { Started, FirstFrameReady, FinishedPlaying, Error };

struct VideoEvent {
    VideoEventType type;
    std::string error;  // the back-end's name of the failure, for Error only
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    // Replaces what was open. False (with an Error event to follow) when the back-end could not start.
    virtual bool Open(const std::string& location, bool startWhenReady) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Pauses and rewinds to the first frame; the media stays open.
    virtual void Stop() = 0;
    // Closes the media; no event follows.
    virtual void Close() = 0;
    // Open, not paused, not stopped, not ended; steady while the stream buffers.
    virtual bool IsPlaying() const = 0;
    virtual void SeekSeconds(double seconds) = 0;
    virtual double CurrentSeconds() const = 0;
    // 0 while unknown.
    virtual double DurationSeconds() const = 0;
    virtual void SetMuted(bool muted) = 0;

    // The events since the last poll, in order; draws the newest decoded frame into `frame` (resized to the
    // video's size) when there is one.
    virtual std::vector<VideoEvent> Poll(Texture& frame) = 0;
};

}  // namespace engine
