/*
 * Copies the playback position to the slider on each update while isSliderAllowed is set; a press
 * clears that flag, and a timer, a newly prepared or started video, or re-enabling sets it again.
 */
#include "media/videos/SeekBarController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "media/videos/VideoPlayerManager.h"

void SeekBarController::Start() {
    if (playerListenerObject) player_ = playerListenerObject->GetComponent<VideoPlayerManager>();
    if (!player_) return;
    // Registered once here, since the player only adds callbacks.
    player_->SetPrepared([this] { ResetBool(); });
    player_->SetPlayerStartedAction([this] { ResetBool(); });
}

void SeekBarController::Update() {
    if (!player_ || !videoPlayerDataManager || !player_->IsVideoPlaying()) return;
    const auto value = static_cast<float>(player_->GetSliderValue());
    if (player_->IsVideoPlaying() && isSliderAllowed && videoPlayerDataManager->slider)
        videoPlayerDataManager->slider->SetValue(value);
}

void SeekBarController::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // A new press within 2 s of the last release would otherwise have the slider freed by the old
    // timer in mid-drag.
    CancelInvoke(kAllowCall);
    isSliderAllowed = false;
}

void SeekBarController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!player_ || !videoPlayerDataManager || !videoPlayerDataManager->slider) return;
    player_->Seek(videoPlayerDataManager->slider->Value());
    SeekCompleted();
}

void SeekBarController::SeekCompleted() {
    if (player_) player_->Play();
    Invoke(kAllowCall, kGraceSeconds, [this] { isSliderAllowed = true; });
}
