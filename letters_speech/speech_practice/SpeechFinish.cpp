/*
 * Plays the closing sequence of an item as one coroutine of timed steps, stilling and moving the
 * clapping mouth around the cheer, and gives control back to the calling screen through `next`.
 */
#include "letters_speech/speech_practice/SpeechFinish.h"

#include "activity_framework/finish_screen/FinishUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "letters_speech/presenter/Presenter.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "ui/audio/AudioController.h"

engine::Routine SpeechFinish::Play(double delay, engine::Ref<AudioController> audio,
                                   engine::Ref<SpeechMainController> controller,
                                   engine::Ref<engine::GameObject> clapMouth,
                                   engine::Ref<engine::GameObject> clapStillMouth, std::function<void()> next) {
    // Capturing by reference works across the waits because the by-value parameters live in the
    // coroutine's own frame.
    auto clapTalking = [&](bool talking) { Presenter::Talk(clapMouth.Get(), clapStillMouth.Get(), talking); };
    co_await engine::Wait::Seconds(delay);
    if (controller) controller->isPulsing = false;
    audio->TriggerAudio("Cheer");
    clapTalking(false);
    co_await engine::Wait::Seconds(0.2);
    clapTalking(true);
    if (FinishUI* finish = FinishUI::Instance())
        finish->ShowFinishStars(next, false, 3);
    else
        next();
    // The routine goes on after `next` was handed over or called, so the mouth is stilled even if
    // the next item is already up.
    co_await engine::Wait::Seconds(1.2);
    clapTalking(false);
}
