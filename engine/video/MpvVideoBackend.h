#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VideoBackend.h"

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

namespace engine {

// Playback on libmpv: its software renderer draws into memory, which is copied into the frame texture, so
// windowed and headless runs decode and show the same frames. Sound goes to libmpv's own output (none with
// `audio` off, as under SDL's dummy driver). libmpv starts with its config files, scripts, the download
// helper and auto-loaded side files off. Events: FILE_LOADED gives Started, the first frame drawn after it
// FirstFrameReady, an END_FILE at the end of the media FinishedPlaying and one with an error Error (named by
// libmpv); a file replaced, stopped or closed ends silently.
class MpvVideoBackend : public VideoBackend {
public:
    struct Settings {
        bool audio = true;
    };

    explicit MpvVideoBackend(Settings settings);
    ~MpvVideoBackend() override;
    MpvVideoBackend(const MpvVideoBackend&) = delete;
    MpvVideoBackend& operator=(const MpvVideoBackend&) = delete;

    bool Open(const std::string& location, bool startWhenReady) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override { return open_ && !paused_ && !ended_; }
    void SeekSeconds(double seconds) override;
    double CurrentSeconds() const override;
    double DurationSeconds() const override;
    void SetMuted(bool muted) override;
    std::vector<VideoEvent> Poll(Texture& frame) override;

private:
    void Handle(const mpv_event& event);
    void DrawFrame(Texture& frame);
    void SetPause(bool paused);
    double DoubleProperty(const char* name) const;

    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
    std::vector<VideoEvent> pending_;
    // Files asked for whose START_FILE has not come yet: END_FILEs before it belong to the file replaced.
    int startsAwaited_ = 0;
    bool open_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool loaded_ = false;
    bool firstFrameSent_ = false;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t[], void (*)(void*)> pixels_{nullptr, nullptr};
    std::size_t stride_ = 0;
};

}  // namespace engine
