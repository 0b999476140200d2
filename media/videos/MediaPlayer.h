#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/VideoBackend.h"

namespace engine {
class Texture;
}

// The video playback component of the full-screen video view: opens a file of the video cache or an http(s)
// URL, plays it into `Frame()` and reports Started, FirstFrameReady, FinishedPlaying and Error to its
// listeners on the main thread, always on a frame after the call that caused them, and only while the
// media they belong to is still the one open. Sound follows the app's Sound switch. Headless runs write
// "[video] started NAME", "[video] first-frame NAME", "[video] finished NAME" and "[video] error NAME: CODE".
class MediaPlayer : public engine::Component {
public:
    using EventType = engine::VideoEventType;
    // (player, event type, error code; empty unless Error)
    engine::Event<MediaPlayer*, EventType, const std::string&> events;

    // Replaces what was open. A location that is neither a cache file nor an http(s) URL never reaches the
    // decoder and fails with the error code kRefusedLocation.
    void OpenMedia(const std::string& path, bool startWhenReady = true);
    void Play();
    void Pause();
    // Stops and rewinds.
    void Stop();
    void CloseMedia();
    bool IsPlaying() const;
    void Seek(double seconds);
    void SeekToFrameZero() { Seek(0); }
    double CurrentSeconds() const;
    // 0 while unknown.
    double DurationSeconds() const;
    // What the last OpenMedia was given; empty once closed.
    const std::string& OpenedPath() const { return path_; }
    const std::shared_ptr<engine::Texture>& Frame() const { return frame_; }

    // Where downloaded videos are kept: the only folder whose files are opened.
    static std::filesystem::path CacheFolder();
    // The name a location is reported by: its last path piece without a query.
    static std::string DisplayName(const std::string& path);

    static constexpr const char* kRefusedLocation = "refused location";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::VideoBackend* Backend();
    void Post(engine::VideoEvent event);
    void Deliver(const engine::VideoEvent& event);

    std::unique_ptr<engine::VideoBackend> backend_;
    std::shared_ptr<engine::Texture> frame_;
    std::string path_;
    // Counts opens and closes; an event of an earlier one is dropped.
    int generation_ = 0;
    int muted_ = -1;
};
