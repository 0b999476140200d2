#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "media/videos/IPlayer.h"
#include "media/videos/MediaPlayer.h"
#include "media/videos/VideoContentTypes.h"

namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine
class VideoPanel;

// The "Video" scene's player: opens what a play request hands it, keeps the pause button and the buffering
// overlay in step, and decides what follows the end of a video (the next one with autoplay on, else back
// to the gallery). A cached file that fails to play is deleted only when it fails a second time, so a
// passing decoder hiccup costs no download; streams and files outside the cache are never deleted.
class VideoPlayerManager : public engine::Component, public IPlayer {
public:
    // The first manager created; later ones leave it as it is. When it goes, the newest one still alive
    // takes its place (or none).
    static inline engine::Ref<VideoPlayerManager> Instance;

    // Placed by the scene; otherwise the one on the same object.
    engine::Ref<MediaPlayer> mediaPlayer;
    engine::Ref<engine::Slider> slider;
    engine::Ref<VideoPanel> videoPanel;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::GameObject> bufferPanel;
    int currentContentType = static_cast<int>(VideoContentTypes::Shows);
    std::string mediaURL;

    engine::Event<> onEndReached;
    engine::Event<> onPlayerStarted;
    engine::Event<> onPrepared;

    void SetVideoPath(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsVideoPlaying() const override;
    void SetMediaEndReached(Action action) override { onEndReached.Add(std::move(action)); }
    void SetPlayerStartedAction(Action action) override { onPlayerStarted.Add(std::move(action)); }
    void SetPrepared(Action action) override { onPrepared.Add(std::move(action)); }
    void Seek(float fraction) override;
    void EmptyPath() override;
    std::string CurrentTime() const override;
    std::string GetTotalSeconds() const override;
    double GetSliderValue() const override;

    // The slider's press pauses; its release seeks to its value and plays.
    void OnPointerDown() { Pause(); }
    void OnPointerUp(const engine::Slider& pressed);
    void MoveSlider(float value);
    void ToggleBuffer(bool show);
    void TogglePause(bool show);
    void BackVideoList();
    void OnMediaPlayerEvent(MediaPlayer* player, MediaPlayer::EventType type, const std::string& errorCode);

    // "mm:ss" of a time span's minutes and seconds; hours are dropped and fractions cut off.
    static std::string FormatTime(double seconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPrepared();
    void OnEndReached();
    void OnPlayerError(MediaPlayer* player, MediaPlayer::EventType type, const std::string& errorCode);

    static inline std::vector<engine::Ref<VideoPlayerManager>> alive_;
    bool listening_ = false;
    // Cache files that failed once in this scene: a second failure deletes them.
    std::set<std::string> failedOnce_;
};
