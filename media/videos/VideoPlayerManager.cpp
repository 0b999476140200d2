/*
 * Turns what happens in the media player into scene behaviour. Awake subscribes this manager's own
 * end and prepared handlers to its public events, and Start hooks two listeners to the media
 * player: one relays the player's events to those public ones, the other deals with playback
 * errors. A play request runs the other way, through SetVideoPath to the player and the pause
 * button. Calls made without a player or a scene widget leave that part out instead of failing.
 */
#include "media/videos/VideoPlayerManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoLocation.h"
#include "foundation/cache/FileManager.h"
#include "foundation/state/LocalDataManager.h"
#include "media/videos/VideoPanel.h"

void VideoPlayerManager::Awake() {
    if (!Instance) Instance = this;
    // Entries whose manager is gone are dropped before this one is added at the back, which keeps
    // the list in creation order.
    std::erase_if(alive_, [](const engine::Ref<VideoPlayerManager>& manager) { return !manager; });
    alive_.push_back(this);
    if (!mediaPlayer) mediaPlayer = GetComponent<MediaPlayer>();
    SetMediaEndReached([this] { OnEndReached(); });
    engine::Log::AppInfo("on end reached OnEndReached");
    SetPrepared([this] { OnPrepared(); });
}

void VideoPlayerManager::Start() {
    // The flag keeps a repeated call from subscribing twice, which would count one playback error
    // as two and delete the file at once. Without a player it stays false.
    if (listening_ || !mediaPlayer) return;
    listening_ = true;
    mediaPlayer->events.Add(this, &VideoPlayerManager::OnMediaPlayerEvent);
    mediaPlayer->events.Add(this, &VideoPlayerManager::OnPlayerError);
}

void VideoPlayerManager::OnDestroy() {
    // This manager leaves the list before a successor is chosen, so it can't pick itself. With A,
    // B and C created in that order, losing A makes C the instance.
    std::erase_if(alive_,
                  [this](const engine::Ref<VideoPlayerManager>& manager) { return !manager || manager.Get() == this; });
    if (Instance.Get() != this) return;
    Instance = alive_.empty() ? nullptr : alive_.back();
}

void VideoPlayerManager::SetVideoPath(const std::string& path) {
    if (mediaPlayer) mediaPlayer->OpenMedia(path, true);
    // Listeners can hear this twice for one video: here on the request and again at the player's
    // Started event. During this call mediaURL still holds the previous path.
    if (!onPlayerStarted.Empty()) onPlayerStarted.Invoke();
    Play();
    mediaURL = path;
}

void VideoPlayerManager::Play() {
    TogglePause(false);
    if (mediaPlayer) mediaPlayer->Play();
    TogglePause(true);
}

void VideoPlayerManager::Pause() {
    if (mediaPlayer) mediaPlayer->Pause();
    TogglePause(false);
}

void VideoPlayerManager::Stop() {
    if (mediaPlayer) {
        mediaPlayer->Stop();
        mediaPlayer->SeekToFrameZero();
    }
    TogglePause(false);
}

bool VideoPlayerManager::IsVideoPlaying() const { return mediaPlayer && mediaPlayer->IsPlaying(); }

void VideoPlayerManager::Seek(float fraction) {
    if (!mediaPlayer || !std::isfinite(fraction)) return;
    const double duration = mediaPlayer->DurationSeconds();
    // An unknown length (just opened, a live stream) gives nowhere to jump to.
    if (duration <= 0) return;
    // The fraction is of the whole length: 0.25 of a 200 second video seeks to 50 seconds. It is
    // not clamped here.
    mediaPlayer->Seek(duration * static_cast<double>(fraction));
}

void VideoPlayerManager::EmptyPath() {
    if (mediaPlayer) mediaPlayer->CloseMedia();
}

std::string VideoPlayerManager::FormatTime(double seconds) {
    // This comes before the cast because converting a NaN, an infinity or a huge value to an
    // integer is undefined. Unusable times read as "00:00".
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const auto whole = static_cast<long long>(seconds);
    char text[16];
    // 3725.9 seconds is cut to 3725: 62 minutes modulo 60 gives 02, the rest 05, so the text is
    // "02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    return text;
}

std::string VideoPlayerManager::CurrentTime() const {
    return FormatTime(mediaPlayer ? mediaPlayer->CurrentSeconds() : 0.0);
}

std::string VideoPlayerManager::GetTotalSeconds() const {
    return FormatTime(mediaPlayer ? mediaPlayer->DurationSeconds() : 0.0);
}

double VideoPlayerManager::GetSliderValue() const {
    if (!mediaPlayer) return 0;
    const double duration = mediaPlayer->DurationSeconds();
    // 30 seconds into a 120 second video gives 0.25; an unknown length gives 0 instead of a
    // division by zero.
    return duration > 0 ? mediaPlayer->CurrentSeconds() / duration : 0.0;
}

void VideoPlayerManager::OnPointerUp(const engine::Slider& pressed) {
    // Playback resumes even when Seek had nowhere to jump to, since the press had paused it.
    Seek(pressed.Value());
    Play();
}

void VideoPlayerManager::MoveSlider(float value) {
    if (slider) slider->SetValue(value);
}

void VideoPlayerManager::ToggleBuffer(bool show) {
    if (bufferPanel) bufferPanel->SetActive(show);
}

// Shows or hides the button only; playback itself is left alone.
void VideoPlayerManager::TogglePause(bool show) {
    if (!pauseButton) return;
    pauseButton->GetGameObject()->SetActive(show);
    pauseButton->SetInteractable(show);
}

void VideoPlayerManager::BackVideoList() {
    if (videoPanel && videoPanel->IsViewActive()) videoPanel->PressBack();
}

void VideoPlayerManager::OnPrepared() {
    MoveSlider(0);
    ToggleBuffer(false);
}

void VideoPlayerManager::OnEndReached() {
    auto* data = LocalDataManager::Instance();
    // Without save data autoplay counts as on.
    const bool autoplay = data ? data->SaveData().Autoplay : true;
    if (autoplay) {
        if (videoPanel) videoPanel->JumpToVideoBy(+1);
    } else {
        BackVideoList();
    }
}

void VideoPlayerManager::OnMediaPlayerEvent(MediaPlayer* /*player*/, MediaPlayer::EventType type,
                                            const std::string& /*errorCode*/) {
    switch (type) {
        case MediaPlayer::EventType::Started:
            if (!onPlayerStarted.Empty()) onPlayerStarted.Invoke();
            break;
        case MediaPlayer::EventType::FirstFrameReady:
            if (!onPrepared.Empty()) onPrepared.Invoke();
            break;
        // Invoking this event reaches OnEndReached, which Awake subscribed, along with any outside
        // listeners. Errors fall to the default branch because OnPlayerError hears the same
        // events.
        case MediaPlayer::EventType::FinishedPlaying:
            if (!onEndReached.Empty()) onEndReached.Invoke();
            break;
        default:
            break;
    }
}

void VideoPlayerManager::OnPlayerError(MediaPlayer* player, MediaPlayer::EventType type, const std::string& errorCode) {
    if (type == MediaPlayer::EventType::FinishedPlaying) engine::Log::AppInfo("MP4 is playable.");
    if (type != MediaPlayer::EventType::Error) return;
    engine::Log::AppWarning("MP4 is not playable. Error Code: " + errorCode);
    // The file that failed is the one the player had open, whatever was asked for since.
    const std::string failed = player ? player->OpenedPath() : mediaURL;
    if (engine::VideoLocation::IsWebUrl(failed)) return;
    const auto file = engine::VideoLocation::Vet(failed, MediaPlayer::CacheFolder());
    if (!file) return;
    // insert reports true only for a path not yet in the set, so the first failure keeps the file.
    // Playing it successfully in between does not clear the mark.
    if (failedOnce_.insert(*file).second) {
        engine::Log::AppInfo("kept the cached video for one more try");
        return;
    }
    // The mark goes with the file, so a fresh download under the same path gets its own first
    // failure free.
    failedOnce_.erase(*file);
    FileManager::RemoveSingleFile(*file);
}
