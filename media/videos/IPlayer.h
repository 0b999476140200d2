#pragma once

#include <functional>
#include <string>

// What the seek bar and the playing view ask of the video player.
class IPlayer {
public:
    using Action = std::function<void()>;

    virtual ~IPlayer() = default;
    // Opens and plays a video.
    virtual void SetVideoPath(const std::string& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Stops and rewinds.
    virtual void Stop() = 0;
    virtual bool IsVideoPlaying() const = 0;
    // The three below add a callback; none replaces or removes one.
    virtual void SetMediaEndReached(Action action) = 0;
    virtual void SetPlayerStartedAction(Action action) = 0;
    virtual void SetPrepared(Action action) = 0;
    // Jumps to fraction x duration (fraction 0 to 1).
    virtual void Seek(float fraction) = 0;
    // Closes the media.
    virtual void EmptyPath() = 0;
    // "mm:ss"
    virtual std::string CurrentTime() const = 0;
    virtual std::string GetTotalSeconds() const = 0;
    // Position / duration; 0 while the duration is unknown.
    virtual double GetSliderValue() const = 0;
};
