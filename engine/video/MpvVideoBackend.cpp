/*
 * Plays media through libmpv's client API and turns its event queue into VideoEvents and texture
 * pixels. Open, Stop, Close and the seeks send commands; their effects come back later through
 * Poll, which drains the queue into Handle, lets DrawFrame copy a new picture, then hands over the
 * collected events. The flags open_, loaded_ and ended_ decide which calls and events still count.
 * When libmpv could not start, mpv_ stays null: Open then queues an Error and the other calls
 * leave the player alone.
 */
#include "MpvVideoBackend.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Frames beyond this are scaled down by libmpv; the app's videos are far smaller.
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;

// A refused option is logged and start-up goes on, since the options a libmpv build knows depend
// on how it was built.
void SetOption(mpv_handle* mpv, const char* name, const char* value) {
    if (mpv_set_option_string(mpv, name, value) < 0) {
        Log::Warning(std::string("[video] libmpv refused the option ") + name);
    }
}

}  // namespace

MpvVideoBackend::MpvVideoBackend(Settings settings) {
    // Options go between mpv_create and mpv_initialize, because ones such as config and
    // load-scripts are acted on during initialisation.
    mpv_ = mpv_create();
    if (!mpv_) {
        Log::Error("[video] libmpv could not be started; videos will not play");
        return;
    }
    // Nothing on the machine may change what the player loads or runs.
    SetOption(mpv_, "config", "no");
    SetOption(mpv_, "load-scripts", "no");
    SetOption(mpv_, "ytdl", "no");
    SetOption(mpv_, "osc", "no");
    SetOption(mpv_, "load-stats-overlay", "no");
    SetOption(mpv_, "load-osd-console", "no");
    SetOption(mpv_, "load-auto-profiles", "no");
    SetOption(mpv_, "input-default-bindings", "no");
    SetOption(mpv_, "input-vo-keyboard", "no");
    SetOption(mpv_, "terminal", "no");
    SetOption(mpv_, "audio-file-auto", "no");
    SetOption(mpv_, "sub-auto", "no");
    SetOption(mpv_, "cover-art-auto", "no");
    SetOption(mpv_, "access-references", "no");
    SetOption(mpv_, "load-unsafe-playlists", "no");
    // The brackets quote the list, so its commas are not read as separators between lavf options.
    SetOption(mpv_, "demuxer-lavf-o", "protocol_whitelist=[file,http,https,tcp,tls]");
    SetOption(mpv_, "network-timeout", "10");
    // The app draws the frames; libmpv opens no window and decodes in software.
    SetOption(mpv_, "vo", "libmpv");
    SetOption(mpv_, "hwdec", "no");
    // Frames are due at their display time rather than ahead of it, so the render call has no lead
    // time to wait out.
    SetOption(mpv_, "video-timing-offset", "0");
    // Cheaper colour conversion for the software renderer; the frames are small.
    SetOption(mpv_, "sw-fast", "yes");
    // The player stays alive with nothing loaded, waiting for the next loadfile. With keep-open
    // off, reaching the end produces the END_FILE that FinishedPlaying depends on, instead of a
    // pause on the last frame.
    SetOption(mpv_, "idle", "yes");
    SetOption(mpv_, "keep-open", "no");
    // Outputs are tried from left to right; null at the end lets playback keep its timing without
    // a sound device.
    SetOption(mpv_, "ao", settings.audio ? "pulse,alsa,sdl,null" : "null");
    if (mpv_initialize(mpv_) < 0) {
        Log::Error("[video] libmpv could not be initialised; videos will not play");
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        return;
    }
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    // A failure here keeps the player: sound, position and Started still work, but DrawFrame
    // returns at once and FirstFrameReady does not come.
    if (mpv_render_context_create(&render_, mpv_, params) < 0) {
        Log::Error("[video] libmpv's software renderer could not be made; videos will show no picture");
        render_ = nullptr;
    }
}

MpvVideoBackend::~MpvVideoBackend() {
    // The render context goes first, as libmpv asks.
    if (render_) mpv_render_context_free(render_);
    if (mpv_) mpv_terminate_destroy(mpv_);
}

bool MpvVideoBackend::Open(const std::string& location, bool startWhenReady) {
    open_ = false;
    loaded_ = false;
    ended_ = false;
    firstFrameSent_ = false;
    if (!mpv_) {
        pending_.push_back({VideoEventType::Error, "no player"});
        return false;
    }
    // Set before loadfile, so the new file begins in the wanted state instead of playing briefly
    // first.
    SetPause(!startWhenReady);
    const char* command[] = {"loadfile", location.c_str(), "replace", nullptr};
    const int result = mpv_command(mpv_, command);
    // This catches only a command that libmpv rejects. A file that cannot be read or decoded shows
    // up later, as an END_FILE with an error.
    if (result < 0) {
        pending_.push_back({VideoEventType::Error, mpv_error_string(result)});
        return false;
    }
    // Counting after the command is early enough, as events are read only in Poll. With A playing,
    // opening B makes this 1; A's END_FILE is skipped, B's START_FILE brings it back to 0, and B's
    // FILE_LOADED then counts.
    ++startsAwaited_;
    open_ = true;
    return true;
}

void MpvVideoBackend::SetPause(bool paused) {
    paused_ = paused;
    if (!mpv_) return;
    int flag = paused ? 1 : 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvVideoBackend::Play() {
    // Media that has ended does not resume; it takes a new Open, which clears ended_.
    if (open_ && !ended_) SetPause(false);
}

void MpvVideoBackend::Pause() {
    if (open_) SetPause(true);
}

void MpvVideoBackend::Stop() {
    if (!open_ || ended_) return;
    SetPause(true);
    // Before the file is loaded the seek does nothing, and there is nothing to rewind yet.
    SeekSeconds(0);
}

void MpvVideoBackend::Close() {
    if (!mpv_) return;
    const char* command[] = {"stop", nullptr};
    mpv_command(mpv_, command);
    // With open_ false, Handle ignores the END_FILE that the stop command causes, so closing stays
    // silent.
    open_ = false;
    loaded_ = false;
}

void MpvVideoBackend::SeekSeconds(double seconds) {
    // Non-finite values are dropped before the clamp; -3 then becomes a seek to 0, and 12.5 is
    // sent as 12.500000.
    if (!mpv_ || !loaded_ || !std::isfinite(seconds)) return;
    const std::string target = std::to_string(std::max(0.0, seconds));
    const char* command[] = {"seek", target.c_str(), "absolute", nullptr};
    mpv_command(mpv_, command);
}

// Gives 0 for whatever has no usable value: no player, nothing loaded, a failed read, or a
// negative or non-finite number.
double MpvVideoBackend::DoubleProperty(const char* name) const {
    double value = 0;
    if (!mpv_ || !loaded_ || mpv_get_property(mpv_, name, MPV_FORMAT_DOUBLE, &value) < 0) return 0;
    return std::isfinite(value) && value > 0 ? value : 0;
}

double MpvVideoBackend::CurrentSeconds() const { return DoubleProperty("time-pos"); }

double MpvVideoBackend::DurationSeconds() const { return DoubleProperty("duration"); }

void MpvVideoBackend::SetMuted(bool muted) {
    if (!mpv_) return;
    int flag = muted ? 1 : 0;
    mpv_set_property(mpv_, "mute", MPV_FORMAT_FLAG, &flag);
}

void MpvVideoBackend::Handle(const mpv_event& event) {
    switch (event.event_id) {
        case MPV_EVENT_START_FILE:
            if (startsAwaited_ > 0) --startsAwaited_;
            break;
        case MPV_EVENT_FILE_LOADED:
            if (startsAwaited_ > 0 || !open_) break;
            loaded_ = true;
            pending_.push_back({VideoEventType::Started, {}});
            break;
        case MPV_EVENT_VIDEO_RECONFIG: {
            std::int64_t width = 0;
            std::int64_t height = 0;
            mpv_get_property(mpv_, "dwidth", MPV_FORMAT_INT64, &width);
            mpv_get_property(mpv_, "dheight", MPV_FORMAT_INT64, &height);
            // Each side is clamped by itself: 3840x2160 becomes 1920x1080, 640x2000 becomes
            // 640x1080. A property that cannot be read leaves 0, which DrawFrame takes as no
            // picture.
            width_ = static_cast<int>(std::clamp<std::int64_t>(width, 0, kMaxWidth));
            height_ = static_cast<int>(std::clamp<std::int64_t>(height, 0, kMaxHeight));
            break;
        }
        case MPV_EVENT_END_FILE: {
            if (startsAwaited_ > 0 || !open_) break;
            const auto* end = static_cast<const mpv_event_end_file*>(event.data);
            if (end->reason == MPV_END_FILE_REASON_EOF) {
                ended_ = true;
                pending_.push_back({VideoEventType::FinishedPlaying, {}});
            } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
                ended_ = true;
                pending_.push_back({VideoEventType::Error, mpv_error_string(end->error)});
            }
            // Other end reasons, such as a stop, add no event and leave ended_ alone.
            loaded_ = false;
            break;
        }
        default:
            break;
    }
}

void MpvVideoBackend::DrawFrame(Texture& frame) {
    if (!render_ || !(mpv_render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)) return;
    if (width_ <= 0 || height_ <= 0 || !open_) return;
    // Rows are rounded up to 64 bytes: a width of 100 needs 400 and gets 448, while 640 needs 2560
    // and keeps it. It also makes the buffer size a multiple of 64, as aligned_alloc requires.
    const std::size_t stride = (static_cast<std::size_t>(width_) * 4 + 63) / 64 * 64;
    if (!pixels_ || stride_ != stride || frame.Width() != width_ || frame.Height() != height_) {
        stride_ = stride;
        // The deleter is std::free because aligned_alloc memory must not go to delete[].
        pixels_ = {static_cast<std::uint8_t*>(std::aligned_alloc(64, stride * static_cast<std::size_t>(height_))),
                   std::free};
        if (!pixels_) return;
        frame.Resize(width_, height_);
    }
    int size[2] = {width_, height_};
    char format[] = "rgb0";
    std::size_t strideParam = stride_;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &strideParam},
                                 {MPV_RENDER_PARAM_SW_POINTER, pixels_.get()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(render_, params) < 0) return;
    // libmpv writes the top row first; texture rows count from the bottom.
    auto out = frame.MutablePixels();
    for (int y = 0; y < height_; ++y) {
        // At height 360, texture row 0 takes buffer row 359.
        const std::uint8_t* row = pixels_.get() + stride_ * static_cast<std::size_t>(height_ - 1 - y);
        Color32* target = out.data() + static_cast<std::size_t>(y) * width_;
        // rgb0 has the byte order of Color32; only the unused fourth byte becomes opaque alpha.
        std::memcpy(target, row, static_cast<std::size_t>(width_) * sizeof(Color32));
        for (int x = 0; x < width_; ++x) target[x].a = 255;
    }
    frame.Apply();
    // Sent once per Open, and only while the file counts as loaded, so it comes after Started.
    if (loaded_ && !firstFrameSent_) {
        firstFrameSent_ = true;
        pending_.push_back({VideoEventType::FirstFrameReady, {}});
    }
}

std::vector<VideoEvent> MpvVideoBackend::Poll(Texture& frame) {
    while (mpv_) {
        // A timeout of 0 returns at once with MPV_EVENT_NONE when the queue is empty. The event is
        // valid only until the next wait, so it is handled before looping.
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (!event || event->event_id == MPV_EVENT_NONE) break;
        Handle(*event);
    }
    // Drawing follows the events, so the size and loaded_ are current and FirstFrameReady can join
    // this same batch.
    DrawFrame(frame);
    return std::exchange(pending_, {});
}

}  // namespace engine
