/*
 * Sets the presented picture's scale from the clock on every frame, so other classes start or stop
 * the pulse just by changing isPulsing. When the flag is off, the picture rests at maxScale.
 */
#include "letters_speech/speech_practice/SpeechMainController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "letters_speech/presenter/Presenter.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/BackgroundMusicManager.h"

// Folds the absolute time into a period of two: 0.5 and 1.5 both give 0.5, and 2.25 gives 0.25.
float SpeechMainController::Triangle(double time) {
    const double phase = std::fmod(std::fabs(time), 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

void SpeechMainController::ShowTalking(bool talking) {
    Presenter::Talk(ShowMouthObj.Get(), ShowStaticMouthObj.Get(), talking);
}

void SpeechMainController::Start() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    if (targetObject) targetObject->GetTransform()->SetLocalScale({maxScale, maxScale, 1});
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->StopAudio();
}

void SpeechMainController::Update() {
    if (!targetObject) return;
    // With the default limits 0.6 and 0.8, a wave value of 0.5 gives 0.7.
    const float scale =
        isPulsing ? minScale + (maxScale - minScale) * Triangle(engine::Time::TimeSinceStart() * pulseSpeed) : maxScale;
    targetObject->GetTransform()->SetLocalScale({scale, scale, 1});
}
