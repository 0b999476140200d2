/*
 * Plays a question as a chain of audio callbacks and coroutines. Init picks the clip and starts
 * it; its end leads to PlayAudios, which either finishes a failed question or goes on to
 * GoToTargetScreen. The controller's isFailed flag decides the branch at each stage, so it must
 * keep its value until the last callback has read it.
 */
#include "letters_speech/speech_quiz/QuizView.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "letters_speech/speech_quiz/QuizMainView.h"
#include "letters_speech/speech_quiz/QuizUiController.h"
#include "ui/audio/AudioController.h"

void QuizView::Init(AudioController* audio, QuizUiController* controller, QuizMainView* view) {
    audio_ = audio;
    controller_ = controller;
    view_ = view;
    GetGameObject()->SetActive(true);
    if (view->identifyTargetSprite && view->speechMainData)
        view->identifyTargetSprite->SetSprite(engine::ArtKit::Current().Emoji(
            view->speechMainData->GetTargetSprite(view->CurrentQuizName, controller->targetIndex), 260));
    view->StartPulse();
    const std::string lower = SpeechTargetView::Lower(view->CurrentQuizName);
    // A failed question outranks the mode. If Lower gives "fruit", the tags are "thisIs" when
    // failed, "name_the_fruit" in "Classify" and "fruit_" in "Identify".
    const std::string question = controller->isFailed     ? "thisIs"
                                 : controller->Classify() ? "name_the_" + lower
                                                          : lower + "_";
    auto next = [self = engine::Ref<QuizView>(this)] {
        if (self) self->StartCoroutine(self->PlayAudios());
    };
    // With no audio there is no clip end to wait for, so the next step is called directly and the
    // quiz still advances.
    if (!audio) return next();
    if (controller->Classify()) {
        audio->TriggerAudio(question, next);
        return;
    }
    audio->TriggerAudio("OnClick", [audio = engine::Ref<AudioController>(audio), question, next] {
        if (audio) audio->TriggerAudio(question, next);
    });
}

engine::Routine QuizView::PlayAudios() {
    co_await engine::Wait::Seconds(0.5);
    // Both objects can be destroyed during the wait, so they are checked again after it.
    if (!controller_ || !view_) co_return;
    auto then = [self = engine::Ref<QuizView>(this)] {
        if (!self || !self->controller_ || !self->view_) return;
        if (self->controller_->isFailed) {
            // Cleared before Finish, so the next question does not start as a failed one.
            self->controller_->isFailed = false;
            self->view_->Finish(1.5);
            return;
        }
        self->controller_->isFromTargetScreen = false;
        self->StartCoroutine(self->GoToTargetScreen());
    };
    // The answer is spoken just for a failed question. The callback reads isFailed again after the
    // clip, so the flag may not be cleared here.
    if (controller_->isFailed && audio_)
        audio_->TriggerAudio(SpeechTargetView::Lower(view_->targetWord), then);
    else
        then();
}

engine::Routine QuizView::GoToTargetScreen() {
    if (view_) view_->StatusToggle(false);
    co_await engine::Wait::Seconds(controller_->Classify() ? 2.5 : 1.0);
    if (!controller_ || !view_) co_return;
    // The pulse flag is dropped before its screen is hidden, and the old screen goes before the
    // new one appears.
    controller_->isPulsing = false;
    if (view_->backbutton) view_->backbutton->GetGameObject()->SetActive(false);
    if (controller_->mainScreen) controller_->mainScreen->SetActive(false);
    if (controller_->targetScreen) controller_->targetScreen->SetActive(true);
}
