/*
 * Asks for the answer on the listening screen and reacts when it is right. SetProperties chooses
 * the picture and text, then StartSpeech stops the recogniser and Prompt speaks the request, whose
 * end opens the answer window. OnRestart enters the same path again, in one case after a
 * "tryAgain" clip. The outcome travels through the shared controller's flags, which the question
 * screen uses too.
 */
#include "letters_speech/speech_quiz/QuizTargetView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/speech_quiz/QuizMainView.h"
#include "letters_speech/speech_quiz/QuizUiController.h"
#include "letters_speech/voice/VoiceTest.h"
#include "ui/audio/AudioController.h"

// The cast is unchecked: the inherited controller field must hold a QuizUiController, as the
// scene's wiring ensures. A null controller stays null.
QuizUiController* QuizTargetView::Quiz() const { return static_cast<QuizUiController*>(controller.Get()); }

void QuizTargetView::SetProperties() {
    QuizUiController* quiz = Quiz();
    if (!quiz || !speechMainData) return;
    const bool classify = quiz->Classify();
    if (TargetImageBg) {
        TargetImageBg->SetActive(!classify);
        if (!classify && TargetImageBg->GetTransform()->ChildCount() > 0) {
            engine::Transform* picture = TargetImageBg->GetTransform()->GetChild(0);
            // The copy starts at zero size and grows to 0.75, each time the screen is set up anew.
            picture->SetLocalScale({0, 0, 1});
            engine::TransformTweens::Scale(picture, 0.75f, 1.0);
        }
    }
    if (ClassifyTargetImg) ClassifyTargetImg->SetActive(classify);
    targetName = speechMainData->GetTargetName(Category(), quiz->targetIndex);
    if (targetText)
        targetText->SetText(std::string(classify ? "Name the " : "Name this ") +
                            speechMainData->GetCategorySubName(Category()));
    StartSpeech();
}

void QuizTargetView::StartSpeech() {
    if (voiceTest) voiceTest->StopSpeech();
    Prompt();
}

void QuizTargetView::Prompt() {
    QuizUiController* quiz = Quiz();
    Listen(true);
    Invoke("DisableListenMouthobject", 2.0, [this] { DisableMouthObject(); });
    const std::string lower = Lower(Category());
    // If Lower gives "fruit", "Classify" plays "name_the_fruit" and "Identify" plays "fruit_name";
    // clips must exist under these tags.
    const std::string tag = quiz && quiz->Classify() ? "name_the_" + lower : lower + "_name";
    auto open = [self = engine::Ref<QuizTargetView>(this)] {
        if (self) self->OpenWindow();
    };
    if (audioController)
        audioController->TriggerAudio(tag, open);
    else
        open();
}

void QuizTargetView::OnRestart() {
    // The extra clip belongs to a lifeRefill of exactly 1; any other value goes straight to the
    // prompt. The callback also checks that the screen is still active, as it may close while the
    // clip plays.
    if (lifeRefill == 1 && controller && !controller->isCompleted && audioController) {
        Listen(true);
        Invoke("DisableListenMouthobject", 0.8, [this] { DisableMouthObject(); });
        audioController->TriggerAudio("tryAgain", [self = engine::Ref<QuizTargetView>(this)] {
            if (self && self->IsActiveAndEnabled()) self->StartSpeech();
        });
        return;
    }
    StartSpeech();
}

void QuizTargetView::OnCorrect() {
    if (!controller || controller->isCompleted) return;
    // Set before anything else, so a second match for the same question returns at the guard
    // above.
    controller->isCompleted = true;
    controller->isTargetOn = false;
    timeRemaining = 0;
    if (controller->targetScreen) controller->targetScreen->SetActive(false);
    if (mainscreen) mainscreen->SetActive(true);
    if (voiceTest) voiceTest->StopSpeech();
    if (QuizMainView::sp) QuizMainView::sp->SetText();
}
