/*
 * Drives a video backend that is created on the first accepted open; until then the playback calls
 * do nothing and the times read 0. Update polls the backend into the shared frame and posts its
 * events to the world's queue. Each queued event carries the generation it was posted under, and
 * Deliver logs and announces it only if no open or close has happened since.
 */
#include "media/videos/MediaPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoLocation.h"
#include "engine/video/VideoSystem.h"
#include "foundation/utilities/Utilities.h"
#include "ui/audio/AudioController.h"

std::filesystem::path MediaPlayer::CacheFolder() { return Utilities::SavePath() / "Video"; }

// The query or fragment is cut first, so a slash inside it cannot be taken for a folder:
// "shows/clip.mp4?from=a/b" gives "clip.mp4".
std::string MediaPlayer::DisplayName(const std::string& path) {
    std::string name = path.substr(0, path.find_first_of("?#"));
    const auto slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void MediaPlayer::Awake() {
    // Update dereferences the frame, so it has to exist before the first poll.
    if (!frame_) frame_ = engine::Texture::Create(16, 9, "video frame");
}

engine::VideoBackend* MediaPlayer::Backend() {
    if (!backend_) backend_ = GetWorld().Service<engine::VideoSystem>().Create();
    return backend_.get();
}

void MediaPlayer::OpenMedia(const std::string& path, bool startWhenReady) {
    // Raised before anything is posted, so a refusal below belongs to the new media while events
    // of the previous one are dropped.
    ++generation_;
    path_ = path;
    const auto location = engine::VideoLocation::Vet(path, CacheFolder());
    if (!location) {
        engine::Log::Warning("[video] not opened, neither a cache file nor a web address: " + DisplayName(path));
        // The previous video would otherwise play on behind the reported error.
        if (backend_) backend_->Close();
        Post({EventType::Error, kRefusedLocation});
        return;
    }
    Backend()->Open(*location, startWhenReady);
}

void MediaPlayer::Play() {
    if (backend_) backend_->Play();
}

void MediaPlayer::Pause() {
    if (backend_) backend_->Pause();
}

void MediaPlayer::Stop() {
    if (backend_) backend_->Stop();
}

void MediaPlayer::CloseMedia() {
    ++generation_;
    path_.clear();
    if (backend_) backend_->Close();
}

bool MediaPlayer::IsPlaying() const { return backend_ && backend_->IsPlaying(); }

void MediaPlayer::Seek(double seconds) {
    if (backend_) backend_->SeekSeconds(seconds);
}

double MediaPlayer::CurrentSeconds() const { return backend_ ? backend_->CurrentSeconds() : 0.0; }

double MediaPlayer::DurationSeconds() const { return backend_ ? backend_->DurationSeconds() : 0.0; }

void MediaPlayer::Post(engine::VideoEvent event) {
    // Both checks run at delivery: the component may be gone by then, or an event posted at
    // generation 3 may find OpenMedia has moved on to 4.
    GetWorld().Queue().Post(
        [self = engine::Ref<MediaPlayer>(this), generation = generation_, event = std::move(event)] {
            if (self && self->generation_ == generation) self->Deliver(event);
        });
}

void MediaPlayer::Update() {
    if (!backend_) return;
    const int muted = AudioController::IsLayerOn(AudioController::EAudioLayer::Sound) ? 0 : 1;
    // muted_ starts at -1, which matches neither 0 nor 1, so the first update with a backend
    // applies the setting; later ones pass on changes only.
    if (muted != muted_) {
        muted_ = muted;
        backend_->SetMuted(muted == 1);
    }
    for (auto& event : backend_->Poll(*frame_)) Post(std::move(event));
}

void MediaPlayer::Deliver(const engine::VideoEvent& event) {
    const std::string name = DisplayName(path_);
    switch (event.type) {
        case EventType::Started:
            engine::Log::RunReport("[video] started " + name);
            break;
        case EventType::FirstFrameReady:
            engine::Log::RunReport("[video] first-frame " + name);
            break;
        case EventType::FinishedPlaying:
            engine::Log::RunReport("[video] finished " + name);
            break;
        case EventType::Error:
            engine::Log::RunReport("[video] error " + name + ": " + event.error);
            break;
    }
    events.Invoke(this, event.type, event.error);
}

void MediaPlayer::OnDestroy() {
    ++generation_;
    backend_.reset();
}
