#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"

namespace engine {
class GameObject;
}
class VideoPlayerManager;

// The seek slider of the playing view: it follows playback, except from the child's press until 2 s after
// the release, so it does not jump back to the old place while the seek takes effect. Letting go seeks to
// the slider's value and plays. Sits on the slider's object, whose presses it hears.
class SeekBarController : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr double kGraceSeconds = 2.0;

    // The object carrying the player interface; its player's slider is the seek slider.
    engine::Ref<engine::GameObject> playerListenerObject;
    engine::Ref<VideoPlayerManager> videoPlayerDataManager;
    bool isSliderAllowed = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void SeekCompleted();
    void ResetBool() { isSliderAllowed = true; }

protected:
    void OnEnable() override { isSliderAllowed = true; }
    void Start() override;
    void Update() override;

private:
    static constexpr const char* kAllowCall = "AllowSlider";
    engine::Ref<VideoPlayerManager> player_;
};
